#pragma once

#include "base/core/progress.h"
#include "base/image/raster.h"

namespace vandrel {

struct nightSkyDef {
    int width = 200;
    int height = 200;
    int starCount = 200;
    int lensCount = 2;
    int lensSize = 10; ///< Below 2 there are no flares.
    int galaxyCount = 1;
    int galaxySize = 30; ///< Below 3 there are no galaxies.
    rgbValue galaxyColor = 0xA0A050;
};

/// Stars, lens flares and galaxies on black. A side below 1 counts as 1, and counts far beyond what covers
/// the sky are cut down. `progress` hears of the work done, counted in stars, pixels of flares and degrees
/// of galaxy arms. Null when the size is refused or `progress` stops the work.
[[nodiscard]] rasterPtr createNightSky(const nightSkyDef& params, std::uint32_t seed,
                                       const stoppableProgressFunc& progress = progressGoesOn);

/// Blends in a spiral of two arms that reach as far as the half-axes.
void drawGalaxy(rasterDef& raster, int cx, int cy, int halfWidth, int halfHeight, rgbValue color);

} // namespace vandrel
