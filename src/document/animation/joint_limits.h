#pragma once

#include "document/animation/skeleton.h"

#include <algorithm>

namespace vandrel {

/// The nearest value that a joint allows. A minimum above the maximum wins.
[[nodiscard]] constexpr float withinLimits(float value, limitsDef limits) {
    return std::max(std::min(value, limits.max), limits.min);
}

} // namespace vandrel
