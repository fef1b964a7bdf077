#pragma once

#include "base/image/raster.h"

#include <iosfwd>
#include <string>

namespace vandrel {

/// Smooth shades with some grain, the same in every run. Nearly every pixel of a small one is unique.
[[nodiscard]] rasterPtr photoLike(int width, int height);

/// A square of corridors (0) and walls (1), in which most corridors connect with the one at (0, 0).
[[nodiscard]] rasterPtr randomMaze(int side);

/// The binary PPM form, in which outside tools take and give pictures.
[[nodiscard]] std::string rasterToPpm(const rasterDef& raster);
[[nodiscard]] rasterDef ppmToRaster(const std::string& ppm);

/// Shows a raster in a failed expectation.
void PrintTo(const rasterDef& raster, std::ostream* out);

} // namespace vandrel
