#pragma once

#include "document/animation/skeleton.h"

#include <span>

namespace vandrel {

/// Lets the user type, for each bone, the weight by which it holds `vertices`. It does not normalise.
void boneWeightWinOpen(skeletonDef& skeleton, std::span<const int> vertices);

} // namespace vandrel
