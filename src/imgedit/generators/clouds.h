#pragma once

#include "base/image/raster.h"

namespace vandrel {

struct cloudsDef {
    int width = 256;
    int height = 256;
    std::uint8_t baseLevel = 127; ///< From 0 for overcast to 255 for a clear sky.
    std::uint8_t roughness = 22;
    rgbValue bottomColor = 0x0000FF;
    rgbValue topColor = 0x0000FF;
};

/// White clouds over a vertical gradient, clear toward the edges. Null when a side is below 1 or the size is
/// refused.
[[nodiscard]] rasterPtr makeCloudedSky(const cloudsDef& clouds, std::uint32_t seed);

} // namespace vandrel
