#pragma once

#include "geometry/editing/face_replace.h"

namespace vandrel {

constexpr int anyVertex = -1;

/// A fan from the corner at `apexVertex`; when there is none, from the first end of the longest chord.
[[nodiscard]] faceListDef faceToTriangles(const obj3dDef& obj, const face3dDef& face,
                                          int apexVertex = anyVertex);

/// Triangulates a face whose corners have left its plane. Gives the number of faces added.
int faceToPlanarFace(obj3dDef& obj, int face);
faceMapDef facesToPlanarFaces(obj3dDef& obj, std::span<const int> faces);
faceMapDef everyFaceToPlanarFaces(obj3dDef& obj);

/// Fans every face that uses the vertex from it.
void triangulateFaceWithVertex(obj3dDef& obj, int vertex);

/// Splits every face into triangles, and rebuilds the edges if the mesh has any.
void obj3dTriangulate(obj3dDef& obj);

/// A copy whose faces have three or four corners.
[[nodiscard]] obj3dPtr obj3dTriangleAndQuadrangle(const obj3dDef& obj);

} // namespace vandrel
