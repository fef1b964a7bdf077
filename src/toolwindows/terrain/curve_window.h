#pragma once

#include "geometry/curves/float_polygon.h"

namespace vandrel {

/// Lets the user shape a brush `profile` of at least two points (distance, height). None after Cancel.
[[nodiscard]] std::optional<polygon2dDef> curveEditWinOpen(polygon2dDef profile = {{{0, 0}, {10, 0}}});

} // namespace vandrel
