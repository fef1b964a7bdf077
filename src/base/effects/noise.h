#pragma once

#include "base/core/clock.h"
#include "base/draw/polygon.h"
#include "base/image/raster.h"

namespace vandrel {

/// Brightens each channel by a random amount below its amplitude.
void addNoiseRaster(rasterDef& raster, int redAmplitude, int greenAmplitude, int blueAmplitude,
                    std::uint32_t seed = clockSeed());

/// Smooth random hills in the blue channel, 0 along the border; `count` sets how many. A side below 1 counts
/// as 1. Null when the size is refused.
[[nodiscard]] rasterPtr smoothRandomRaster(int width, int height, int count,
                                           std::uint32_t seed = clockSeed());

/// Fills `values[x]` from the first knot to the last, never beyond the knots' own range. The knots' x rise
/// and lie inside `values`. Fewer than three knots write nothing.
void catMullRomSpline(std::span<const pointDef> knots, std::span<int> values);

} // namespace vandrel
