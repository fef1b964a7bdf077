#pragma once

#include "base/image/color.h"

namespace vandrel {

/// The colour that DXF numbers 0..255 stand for; white for any other number.
[[nodiscard]] rgbValue dxfColor(int number);

/// The number of the nearest colour; the lowest of equally near ones.
[[nodiscard]] int dxfRgbToIndex(rgbValue color);

} // namespace vandrel
