#pragma once

#include "base/image/raster.h"

#include <vector>

namespace vandrel {

/// `initExplode` brings each value into its range.
struct explodeParamsDef {
    int particleCount = 5; ///< 0..255
    int frameCount = 8;    ///< The steps during which the particles change, 1..255.
    int size = 100;        ///< 10..255; a frame is 20 pixels larger.
    int blurPasses = 3;    ///< 0..255
    int density = 65;      ///< The percentage of a particle's pixels that are lit, 2..255.
};

/// A speckled disc, with what each step changes.
struct particleDef {
    int x = 0;
    int y = 0;
    int radius = 0;
    int growth = 0;
    int intensity = 0;
    int fade = 0;
    int dx = 0;
    int dy = 0;
};

/// Before `initExplode` its frames are small and black.
struct explodeDef {
    explodeParamsDef params = {.particleCount = 0, .frameCount = 0, .size = 0, .blurPasses = 0};
    std::vector<particleDef> particles;
    int currentFrame = 0; ///< Stops at 255.
};

/// The colour of grey level 0..255: from black through red and yellow to white.
[[nodiscard]] rgbValue explodePal(int level);

/// Starts a new explosion and gives its first frame.
[[nodiscard]] rasterPtr initExplode(explodeDef& explosion, const explodeParamsDef& params,
                                    std::uint32_t seed);

/// After the last step only the speckles change.
[[nodiscard]] rasterPtr nextExplode(explodeDef& explosion);

} // namespace vandrel
