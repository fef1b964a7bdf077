#pragma once

// The steps from which meshes are put together. Every builder of this folder returns a mesh that is ready
// to draw, or null when its input is too small to span one or its counts fail `meshSizeFits`.

#include "geometry/curves/float_polygon.h"
#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// An empty mesh with room for that many vertices and faces. Null when they fail `meshSizeFits`.
[[nodiscard]] obj3dPtr newSizedObj3d(double vertexCount, double faceCount,
                                     callSite where = callSite::current());

/// Appends a flat white face. Its plane is not computed yet.
inline face3dDef& addFlatFace(obj3dDef& obj, cornerArray<int> corners) {
    return obj.faces.emplace_back(face3dDef{.vertexIndexes = std::move(corners)});
}

/// The corners `first`, `first` + 1, ..., `count` of them.
[[nodiscard]] cornerArray<int> consecutiveCorners(int first, int count);
[[nodiscard]] cornerArray<int> reversedCorners(cornerArray<int> corners);

/// The whole-degree angle of step `step` when `degrees` are divided into `steps`; rounded down.
[[nodiscard]] constexpr int stepAngle(int step, int steps, int degrees = 360) {
    return static_cast<int>(std::int64_t{step} * degrees / steps);
}

/// Primitives reach this far from the origin along each axis.
constexpr int primitiveHalfSize = 10;

/// The coordinate of step `step` of `steps` across a primitive, from the negative side.
[[nodiscard]] constexpr float primitiveCoordinate(int step, int steps) {
    return static_cast<float>(step * 2 * primitiveHalfSize) / static_cast<float>(steps) - primitiveHalfSize;
}

/// Joins each of `bandCount` rings of `ringSize` vertices, the first at `firstVertex`, to the ring after it.
void addRingBands(obj3dDef& obj, int firstVertex, int bandCount, int ringSize);

/// Closes a mesh whose vertices are a pole, `ringCount` rings of `ringSize`, and the other pole.
void addPoleToPoleFaces(obj3dDef& obj, int ringCount, int ringSize);

/// The front of a grid is +z when its lines follow each other along x and run along y.
enum class gridSide { front, back };

/// Quadrangles between `lineCount` lines of `lineSize` vertices, the first at `firstVertex`.
void addGridFaces(obj3dDef& obj, int firstVertex, int lineCount, int lineSize, gridSide side);

/// Computes the planes, the bounding sphere and the edges.
void finishObj3d(obj3dDef& obj);

/// One face in z = 0, centred on the mean of the points and facing +z; no edges, no bounding sphere.
[[nodiscard]] obj3dPtr polygon2dTo1FaceObj3d(const polygon2dDef& polygon);

/// Appends a copy of `source`, another mesh. The result has edges only when both had some.
void obj3dAdd(obj3dDef& target, const obj3dDef& source);

/// Transforms `obj` by `matrixMoveTo` of the same arguments.
void obj3dMove(obj3dDef& obj, vector3dDef fromPoint, vector3dDef fromDirection, vector3dDef toPoint,
               vector3dDef toDirection);

} // namespace vandrel
