#pragma once

#include "base/image/raster.h"

#include <array>

namespace vandrel {

/// The weights row by row from the top. A divisor of 0 counts as 1.
template <int side>
struct kernelDef {
    std::array<int, side * side> weights{};
    int divisor = 1;
};

// clang-format off
constexpr kernelDef<5> lowSoften = {{
    0,  1,  2,  1, 0,
    1,  3, 10,  3, 1,
    2, 10, 90, 10, 2,
    1,  3, 10,  3, 1,
    0,  1,  2,  1, 0}, 158};
constexpr kernelDef<3> mediumSoften = {{
    1, 3, 1,
    3, 9, 3,
    1, 3, 1}, 25};
constexpr kernelDef<5> highSoften = {{
    1, 1, 1, 1, 1,
    1, 1, 1, 1, 1,
    1, 1, 1, 1, 1,
    1, 1, 1, 1, 1,
    1, 1, 1, 1, 1}, 25};
constexpr kernelDef<3> lowSharpen = {{
    -1, -3, -1,
    -3, 41, -3,
    -1, -3, -1}, 25};
constexpr kernelDef<5> mediumSharpen = {{
    -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1,
    -1, -1, 49, -1, -1,
    -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1}, 25};
constexpr kernelDef<5> softSharpen = {{
    -1, -1, -1, -1, -1,
    -1,  3,  4,  3, -1,
    -1,  4, 13,  4, -1,
    -1,  3,  4,  3, -1,
    -1, -1, -1, -1, -1}, 25};
constexpr kernelDef<5> diagonalShatter = {{
    1, 0, 0, 0, 1,
    0, 0, 0, 0, 0,
    0, 0, 0, 0, 0,
    0, 0, 0, 0, 0,
    1, 0, 0, 0, 1}, 4};
constexpr kernelDef<5> horizontalBlur = {{
    0, 0, 0, 0, 0,
    0, 0, 0, 0, 0,
    1, 2, 3, 2, 1,
    0, 0, 0, 0, 0,
    0, 0, 0, 0, 0}, 9};
constexpr kernelDef<5> verticalBlur = {{
    0, 0, 1, 0, 0,
    0, 0, 2, 0, 0,
    0, 0, 3, 0, 0,
    0, 0, 2, 0, 0,
    0, 0, 1, 0, 0}, 9};
constexpr kernelDef<3> fire = {{
    0, 0, 0,
    0, 1, 0,
    1, 1, 1}, 4};
// clang-format on

/// The pixel nearest to (x, y) of a raster that has pixels.
[[nodiscard]] rgbValue rasterGetRgb(const rasterDef& raster, int x, int y);

/// Convolution in which the edge pixels repeat outward. Transparent pixels count as white.
[[nodiscard]] rasterPtr filter3x3Raster(const rasterDef& raster, const kernelDef<3>& kernel);
[[nodiscard]] rasterPtr filter5x5Raster(const rasterDef& raster, const kernelDef<5>& kernel);

/// Grey from the weighted channels. Weights that sum to 0 are divided by 1.
void monochromeRaster(rasterDef& raster, int redWeight, int greenWeight, int blueWeight);

/// Adds `percent` of each channel to it. The top bytes stay.
void luminosityRaster(rasterDef& raster, int percent);

} // namespace vandrel
