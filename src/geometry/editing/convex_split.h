#pragma once

#include "geometry/editing/face_replace.h"

#include <array>

namespace vandrel {

enum class diagonalKind {
    offPlane = -1,
    meetsOutline = 0, ///< It is an edge of the face, crosses one or passes through a corner.
    inside = 1,
    outside = 2,
};

/// Where the segment between vertices `a` and `b` lies with respect to `face`.
[[nodiscard]] diagonalKind checkEdgeIntersection(const obj3dDef& obj, const face3dDef& face, int a, int b);

/// The two pieces on either side of the diagonal between two corner positions; first the one with corner 0.
[[nodiscard]] std::array<face3dDef, 2> faceAddEdge(const face3dDef& face, int firstCorner, int secondCorner);

/// Convex pieces that cover `face`. None when it is convex already, or no diagonal can be found.
[[nodiscard]] std::optional<faceListDef> faceToConvexFaces(const obj3dDef& obj, const face3dDef& face);

/// Those pieces, or else the face itself.
[[nodiscard]] faceListDef convexPiecesOf(const obj3dDef& obj, const face3dDef& face);

/// The same, but a face of many corners is halved first: the plain search is cubic in the corners.
[[nodiscard]] faceListDef quickConvexPiecesOf(const obj3dDef& obj, const face3dDef& face);

/// Replaces a concave face by its convex pieces. Gives the number of faces added.
int concaveFaceToConvexFaces(obj3dDef& obj, int face);
faceMapDef concaveFacesToConvexFaces(obj3dDef& obj, std::span<const int> faces);

/// Splits the first face that has both vertices by a new edge between them, unless an edge joins them.
bool addEgde(obj3dDef& obj, int a, int b);

} // namespace vandrel
