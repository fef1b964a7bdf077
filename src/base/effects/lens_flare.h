#pragma once

#include "base/image/raster.h"

namespace vandrel {

/// Adds a glow with a ring and rays around (cx, cy). `intensity` is in percent; a size below 1 does nothing.
void lensFlareRaster(rasterDef& raster, int cx, int cy, int size, int intensity);

/// The same flare on the rows from `firstRow` up to `endRow` only, so that long work can be done in steps.
void lensFlareRows(rasterDef& raster, int cx, int cy, int size, int intensity, int firstRow, int endRow);

/// Value noise that is continuous between whole numbers and jumps at them.
[[nodiscard]] double noise1d(double x);

} // namespace vandrel
