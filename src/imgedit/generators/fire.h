#pragma once

#include "base/image/raster.h"

#include <vector>

namespace vandrel {

/// `initFire` brings each value into its range.
struct fireParamsDef {
    int width = 100;       ///< At least 6.
    int height = 100;      ///< At least 1.
    int decay = 10;        ///< Rising heat loses less than this in a row, 1..255.
    int smooth = 1;        ///< Half the width over which the seed line is averaged, 0..width.
    int moreFire = 3;      ///< Lukewarm seed cells gain less than this in a step, 1..255.
    int fireIncrement = 3; ///< The steady gain of hot seed cells, -255..255.
};

/// Flames that rise from a hidden seed line under the picture.
struct fireDef {
    fireParamsDef params;
    std::vector<std::uint8_t> heat; ///< Column by column, the order in which it rises. Empty until lit.
    std::vector<std::uint8_t> seedLine;
    std::uint32_t seed = 0;
};

/// The colour of a heat. Both ends are black.
[[nodiscard]] rgbValue firePal(std::uint8_t heat);

/// Lights a new fire and gives its first frame. Null, and the old fire stays, when the size is refused.
[[nodiscard]] rasterPtr initFire(fireDef& flames, const fireParamsDef& params, std::uint32_t seed);

/// Null when the fire has not been lit.
[[nodiscard]] rasterPtr nextFire(fireDef& flames);

/// Lights the same fire again.
[[nodiscard]] rasterPtr rewindFire(fireDef& flames);

} // namespace vandrel
