/*
 * Computes light for each pixel from its offset to the flare's centre, as a coloured glow plus
 * rays, and adds it to the pixel in place. No row depends on another and no state is kept between
 * calls, so bands of rows can be drawn in any order. A row drawn twice is lit twice.
 */
#include "base/effects/lens_flare.h"

#include "base/core/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vandrel {
namespace {

struct lightDef {
    double red;
    double green;
    double blue;
};

/// `falloff` grows with the square of the distance from the centre.
lightDef glow(double falloff) {
    // `core` is 1 at the centre and shrinks outward, so green and blue fade faster than red.
    const double core = 1 / (5 * falloff + 1);
    lightDef light = {1 / (4 * falloff + 1), 1 / ((11 * core + 4) * falloff + 1),
                      1 / ((10 * core + 4) * falloff + 1)};
    if (falloff > 0.32 && falloff < 0.44) {
        // `rise` climbs from 0 to 1 at a falloff of 0.38 and drops back. At that crest and full
        // intensity the ring adds 40 levels of red, 10 of green and 5 of blue.
        const double across = 2 * (falloff - 0.32) / 0.12;
        const double rise = across > 1 ? 2 - across : across;
        const double ring = rise * rise * (3 - 2 * rise) / 255;
        light = {light.red + 40 * ring, light.green + 10 * ring, light.blue + 5 * ring};
    }
    return light;
}

double rays(double dx, double dy, double falloff) {
    const double around = 1 + std::atan2(dx, dy) / std::numbers::pi;
    const double noise = noise1d(25 * around);
    // `around` spans 0 to 2 over a full turn, which makes 50 spokes before the noise shifts them.
    // The fourth power below thins each one.
    const double phase = std::fmod(50 * around + 5 * noise, 2.0);
    const double peak = phase >= 1 ? 2 - phase : phase;
    return 0.1 * (peak * peak * peak * peak) / (2 * falloff + 1) * (noise * noise);
}

} // namespace

void lensFlareRaster(rasterDef& raster, int cx, int cy, int size, int intensity) {
    lensFlareRows(raster, cx, cy, size, intensity, 0, raster.height);
}

void lensFlareRows(rasterDef& raster, int cx, int cy, int size, int intensity, int firstRow, int endRow) {
    if (size < 1) {
        return;
    }
    const double strength = std::trunc(intensity * 255.0 / 100);
    for (int y = std::max(firstRow, 0); y < std::min(endRow, raster.height); ++y) {
        for (int x = 0; x < raster.width; ++x) {
            const double dx = static_cast<double>(x) - cx;
            const double dy = static_cast<double>(y) - cy;
            const double squared = dx * dx + dy * dy;
            // With a size of 100, a pixel 43 away gets (43 + 1849) * 0.0002, about 0.378, near the
            // ring's crest.
            const double falloff = (std::sqrt(squared) + squared) * (0.02 / size);
            const lightDef light = glow(falloff);
            const double ray = rays(dx, dy, falloff);
            const auto lit = [&](int channel, double weight) {
                return toInt(channel + strength * (weight + ray));
            };
            rgbValue& pixel = raster.at(x, y);
            pixel = topByteOf(pixel) | packRgb(lit(redOf(pixel), light.red), lit(greenOf(pixel), light.green),
                                               lit(blueOf(pixel), light.blue));
        }
    }
}

double noise1d(double x) {
    constexpr std::int64_t scramble = 37621;
    constexpr int levels = 2000;
    // Just under 2 the result nears 1622 / 2000 = 0.811; at 2 it is 75242 % 2000 / 2000 = 0.621.
    const int whole = toInt(std::floor(x));
    const double fraction = x - whole;
    return (1 - fraction) * static_cast<double>(scramble * whole % levels) / levels +
           fraction * static_cast<double>((whole + scramble) % levels) / levels;
}

} // namespace vandrel
