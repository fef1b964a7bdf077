#pragma once

// Collapsing a vertex along one of its edges onto the other end: its price, and the deed.

#include "geometry/decimation/mesh_links.h"

#include <optional>

namespace vandrel {

struct collapseChoiceDef {
    float cost = 0;
    int edge = noEdge;
};

/// The length of `edge` times how far the faces around its end `vertex` bend away from the edge's own two.
[[nodiscard]] float edgeCollapseCost(const linkObj3dDef& link, int edge, int vertex);

/// The cost of the cheapest edge of `vertex`, sound or not. None when the vertex has no edge, or lies on a
/// border or between faces of different materials.
[[nodiscard]] std::optional<float> leastCollapseCost(const linkObj3dDef& link, int vertex);

/// The cheapest sound collapse of such a vertex, if there is one; the newest edge among equals.
[[nodiscard]] std::optional<collapseChoiceDef> edgeCostAtVertex(const linkObj3dDef& link, int vertex);

/// Removes `vertex`, `edge` and the two triangles beside it. Refuses a collapse that would pinch the surface,
/// or flip or flatten a remaining triangle.
[[nodiscard]] bool edgeCostCollapse(linkObj3dDef& link, int edge, int vertex);

} // namespace vandrel
