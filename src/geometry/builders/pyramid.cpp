#include "geometry/builders/assembly.h"
#include "geometry/builders/solids.h"
#include "geometry/editing/convex_split.h"

namespace vandrel {

obj3dPtr build3dPyramid(const polygon2dDef& outline) {
    const int count = outline.nbPoints();
    obj3dPtr obj = newSizedObj3d(count + 1.0, count + 1.0);
    if (!obj || count < 3) {
        return nullptr;
    }
    const obj3dPtr base = polygon2dTo1FaceObj3d(outline);
    const cornerArray<int>& corners = base->faces[0].vertexIndexes;
    obj->vertices = base->vertices;
    const int apex = obj->addVertex({0, 0, primitiveHalfSize});
    for (int i = 0; i < count; ++i) {
        addFlatFace(*obj, {corners[i], corners[(i + 1) % count], apex});
    }
    addFlatFace(*obj, reversedCorners(corners));
    finishObj3d(*obj);
    concaveFaceToConvexFaces(*obj, obj->nbFace() - 1);
    return obj;
}

} // namespace vandrel
