#pragma once

// Collapsing a vertex along one of its edges onto the other end: its price, and the deed.

#include "geometry/decimation/mesh_links.h"

#include <array>
#include <optional>

namespace vandrel {

/// One of the two triangles that vanish. Its two other sides become one.
struct wingDef {
    int face = 0;
    int tip = 0;
    int goneSide = noEdge; ///< From the vanishing vertex to the tip.
    int keptSide = noEdge;
    int outerFace = 0; ///< Across `goneSide`.
};

/// A sound collapse of `gone` onto `kept`, as found in the link of the moment.
struct collapseDef {
    int edge = noEdge;
    int gone = 0;
    int kept = 0;
    std::array<wingDef, 2> wings;
};

struct collapseChoiceDef {
    float cost = 0;
    int edge = noEdge;
    collapseDef plan;
};

/// The length of `edge` times how far the faces around its end `vertex` bend away from the edge's own two.
[[nodiscard]] float edgeCollapseCost(const linkObj3dDef& link, int edge, int vertex);

/// The cheapest edge of a vertex, sound or not.
struct cheapestEdgeDef {
    float cost = 0;
    /// The newest edge of that cost, or `noEdge` where it is not known: around a wide fan of faces, which is
    /// priced with shortcuts, or where a cost is not a number.
    int edge = noEdge;
};

/// The cheapest edge of `vertex`, sound or not. None when the vertex has no edge, or lies on a border or
/// between faces of different materials.
[[nodiscard]] std::optional<cheapestEdgeDef> cheapestEdge(const linkObj3dDef& link, int vertex);

/// The cheapest sound collapse of such a vertex, if there is one; the newest edge among equals.
[[nodiscard]] std::optional<collapseChoiceDef> edgeCostAtVertex(const linkObj3dDef& link, int vertex);

/// Removes `vertex`, `edge` and the two triangles beside it. Refuses a collapse that would pinch the surface,
/// or flip or flatten a remaining triangle.
[[nodiscard]] bool edgeCostCollapse(linkObj3dDef& link, int edge, int vertex);

/// Carries out a collapse planned on the link as it still is.
void applyCollapse(linkObj3dDef& link, const collapseDef& collapse);

} // namespace vandrel
