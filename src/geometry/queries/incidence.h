#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// The faces that use the vertex, from the highest index down, once for each such corner.
[[nodiscard]] std::vector<int> facesListHaveVertex(const obj3dDef& obj, int vertex);

/// The normal that the first smooth face at the vertex has there, or -1.
[[nodiscard]] int obj3dNormalIndex(const obj3dDef& obj, int vertex);

/// For each vertex normal the vertex at which the last face uses it; 0 for an unused one.
[[nodiscard]] std::vector<int> obj3dNormalsIndex(const obj3dDef& obj);

/// For each vertex, whether one of the faces whose flag is set uses it.
[[nodiscard]] std::vector<bool> verticesOfFaces(const obj3dDef& obj, const std::vector<bool>& faces);

} // namespace vandrel
