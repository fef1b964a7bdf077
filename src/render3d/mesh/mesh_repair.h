#pragma once

// What every reader does with a mesh from a file: refuse broken structure, and repair the rest silently.

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Whether all vertices are finite, and every corner and edge names a vertex and face that exist.
[[nodiscard]] bool meshIndicesFit(const obj3dDef& obj);

/// Makes a mesh whose indices fit safe to draw and write, with its texture slots as they now are. Faces
/// without corners go. Neighbouring corners at one vertex become one, so that a face at a single vertex
/// keeps one corner, and the edges are then found afresh; every face with a corner stays, one of one or two
/// corners too. A face loses the normals or texture that it cannot have and falls back to flat; missing or
/// non-finite planes, normals and bounds are made anew. Gives the positions, in the mesh as it came, of the
/// faces that went.
std::vector<int> repairObj3d(obj3dDef& obj);

} // namespace vandrel
