#pragma once

#include "base/image/raster.h"

namespace vandrel {

/// Adds a glow with a ring and rays around (cx, cy). `intensity` is in percent; a size below 1 does nothing.
void lensFlareRaster(rasterDef& raster, int cx, int cy, int size, int intensity);

/// Value noise that is continuous between whole numbers and jumps at them.
[[nodiscard]] double noise1d(double x);

} // namespace vandrel
