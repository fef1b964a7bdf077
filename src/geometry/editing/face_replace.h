#pragma once

#include "geometry/editing/face_corners.h"

#include <functional>
#include <optional>

namespace vandrel {

/// For each old face the index of the face, or first piece, that took its place; or `removedFace`.
using faceMapDef = std::vector<int>;
constexpr int removedFace = -1;

/// The faces that are to stand in for one face, or none to keep it. It may append vertices and normals.
using piecesFunc = std::function<std::optional<faceListDef>(const face3dDef&)>;

/// Replaces each listed face, in the list's order, by its pieces, and updates their planes and the edges.
/// It costs one pass over the mesh however many faces are listed. Repeats and bad indices are ignored.
faceMapDef replace3dFaces(obj3dDef& obj, std::span<const int> faces, const piecesFunc& piecesOf);

/// The same for every face.
faceMapDef replaceEvery3dFace(obj3dDef& obj, const piecesFunc& piecesOf);

/// Replaces one face. Append the vertices and normals that the pieces need first.
void replace3dFace(obj3dDef& obj, int face, faceListDef pieces);

/// Deletes faces. Their vertices stay.
faceMapDef rm3dFaces(obj3dDef& obj, std::span<const int> faces);
void rm3dFace(obj3dDef& obj, int face);

} // namespace vandrel
