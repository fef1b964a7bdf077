#pragma once

#include "base/image/raster.h"

namespace vandrel {

/// The part of the rectangle that lies inside the raster.
[[nodiscard]] rasterPtr subRaster(const rasterDef& raster, int x, int y, int width, int height);

/// Adds `source`, laid at (x, y), channel by channel with saturation.
void addRaster(rasterDef& target, const rasterDef& source, int x, int y);

/// Copies `source` to (x, y), clipped to `target`.
void insertRaster(rasterDef& target, const rasterDef& source, int x, int y);

/// Nearest-neighbour sampling. Null when the size is refused.
[[nodiscard]] rasterPtr scaleRaster(const rasterDef& raster, int width, int height);

/// Upside down.
[[nodiscard]] rasterPtr verticalSwapRaster(const rasterDef& raster);

/// Brings every channel to a level of the colour cube by error diffusion. The top bytes stay.
void ditherRaster(rasterDef& raster);

} // namespace vandrel
