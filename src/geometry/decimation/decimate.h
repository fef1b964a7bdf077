#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// A triangulated copy of `obj` with its cheapest vertices collapsed until `targetVertexCount` remain or
/// none can go: borders, material boundaries and a mesh without edges stay. A plain copy when the target is
/// the present count. `progress` hears of every collapse, and may itself start another decimation.
[[nodiscard]] obj3dPtr edgeCostDecimate(const obj3dDef& obj, int targetVertexCount,
                                        const progressFunc& progress = progressEmpty);

} // namespace vandrel
