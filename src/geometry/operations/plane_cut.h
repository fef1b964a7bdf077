#pragma once

#include "geometry/queries/plane.h"

namespace vandrel {

struct cutMeshDef {
    obj3dPtr mesh;          ///< Flat and untextured; without faces when nothing is left.
    vertexMapDef vertexMap; ///< Where the source's vertices went.
};

/// The part of `source` on the positive side of `plane`, with the cut capped in the first face's material.
[[nodiscard]] cutMeshDef obj3dPlaneCut(const obj3dDef& source, const plane3dDef& plane);

/// The same, but only the ends of the listed edges can be cut away.
[[nodiscard]] cutMeshDef segListPlaneCut(const obj3dDef& source, std::span<const int> edges,
                                         const plane3dDef& plane);

/// The edges that can be reached from `startVertices` without passing a vertex above the plane.
[[nodiscard]] std::vector<int> planeSegList(const obj3dDef& obj, const plane3dDef& plane,
                                            std::span<const int> startVertices);

} // namespace vandrel
