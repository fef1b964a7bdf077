#include "geometry/builders/assembly.h"
#include "geometry/builders/flats.h"
#include "geometry/editing/convex_split.h"

namespace vandrel {

obj3dPtr build3dBifacesPoly(const polygon2dDef& outline) {
    obj3dPtr obj = build3dSingleFace(outline);
    if (!obj) {
        return nullptr;
    }
    addFlatFace(*obj, reversedCorners(obj->faces[0].vertexIndexes));
    finishObj3d(*obj);
    // The back goes first, since the pieces of the front would renumber it.
    concaveFaceToConvexFaces(*obj, 1);
    concaveFaceToConvexFaces(*obj, 0);
    return obj;
}

} // namespace vandrel
