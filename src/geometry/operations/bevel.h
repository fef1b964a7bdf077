#pragma once

#include "geometry/operations/plane_cut.h"

#include <optional>

namespace vandrel {

// A bevel cuts with one plane, a unit below the surface and across the mean of the faces' normals there.
// There is none where those normals cancel.

/// `obj` without the corner at `vertex`. None for a vertex that no face uses.
[[nodiscard]] std::optional<cutMeshDef> bevelVertex(const obj3dDef& obj, int vertex);
/// `obj` without the edge between two vertices. None when no edge joins them.
[[nodiscard]] std::optional<cutMeshDef> bevelEdge(const obj3dDef& obj, int a, int b);

} // namespace vandrel
