#pragma once

#include "document/animation/skeleton.h"

#include <span>

namespace vandrel {

/// The mean weight by which `bone` holds those of `vertices` that it holds at all; 0 when it holds none.
[[nodiscard]] float bone3dMeanWeight(const bone3dDef& bone, std::span<const int> vertices);

/// Makes `bone` hold each of the distinct `vertices` by `weight`, or let go of them for a weight of 0.
void bone3dSetWeight(bone3dDef& bone, std::span<const int> vertices, float weight);

} // namespace vandrel
