#pragma once

#include "base/image/color_ramp.h"
#include "base/image/raster.h"

namespace vandrel {

/// The sum of four cosines with wandering phases, looked up in `palette`. Null when the size is refused.
[[nodiscard]] rasterPtr makePlasma(int width, int height, const colorTableDef& palette, std::uint32_t seed);

} // namespace vandrel
