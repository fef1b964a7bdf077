#pragma once

#include "base/draw/polygon.h"

#include <cstdlib>

namespace vandrel {

/// Half the side of the square by which a point or a camera is shown and picked.
constexpr int markReach = 2;

[[nodiscard]] inline bool isOnMark(pointDef pointer, pointDef mark) {
    return std::abs(std::int64_t{pointer.x} - mark.x) <= markReach &&
           std::abs(std::int64_t{pointer.y} - mark.y) <= markReach;
}

} // namespace vandrel
