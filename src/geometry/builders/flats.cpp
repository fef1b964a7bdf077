/*
 * Builds flat meshes in z = 0, either a single face from an outline or a grid of quadrangles, by
 * laying out the vertices and leaving faces, planes and edges to the assembly helpers.
 */
#include "geometry/builders/flats.h"

#include "geometry/builders/assembly.h"

namespace vandrel {

obj3dPtr build3dSingleFace(const polygon2dDef& outline) {
    obj3dPtr obj = newSizedObj3d(outline.nbPoints(), 1);
    if (!obj || outline.nbPoints() < 3) {
        return nullptr;
    }
    for (const point2dDef point : outline.points) {
        obj->addVertex({point.x, point.y, 0});
    }
    addFlatFace(*obj, consecutiveCorners(0, outline.nbPoints()));
    finishObj3d(*obj);
    return obj;
}

// Clamps the sizes just as `build3dGrid` does, so the count matches the mesh. 3 x 4 points span 6
// cells, or 12 faces when two-sided.
double gridFaceCount(int xPoints, int yPoints, bool twoSided) {
    const double cellCount = (std::max(xPoints, 2) - 1.0) * (std::max(yPoints, 2) - 1.0);
    return twoSided ? 2 * cellCount : cellCount;
}

obj3dPtr build3dGrid(int xPoints, int yPoints, bool twoSided) {
    const double faceCount = gridFaceCount(xPoints, yPoints, twoSided);
    xPoints = std::max(xPoints, 2);
    yPoints = std::max(yPoints, 2);
    obj3dPtr obj = newSizedObj3d(static_cast<double>(xPoints) * yPoints, faceCount);
    if (!obj) {
        return nullptr;
    }
    // Lines follow x and run along y, the layout for which `gridSide::front` faces +z. Three
    // points across x lie at -10, 0 and 10.
    for (int i = 0; i < xPoints; ++i) {
        for (int j = 0; j < yPoints; ++j) {
            obj->addVertex({primitiveCoordinate(i, xPoints - 1), primitiveCoordinate(j, yPoints - 1), 0});
        }
    }
    addGridFaces(*obj, 0, xPoints, yPoints, gridSide::front);
    if (twoSided) {
        // Both sides share the same vertices and differ only in winding.
        addGridFaces(*obj, 0, xPoints, yPoints, gridSide::back);
    }
    finishObj3d(*obj);
    return obj;
}

} // namespace vandrel
