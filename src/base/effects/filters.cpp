/*
 * Weighted sums over the colour channels: convolution with square kernels, conversion to grey and
 * a change of brightness. The convolutions read the source and write a new raster, so a filtered
 * pixel never feeds into its neighbours; the grey and brightness functions overwrite the raster
 * they are given. Every result goes through `saturate` before its channels are packed again.
 */
#include "base/effects/filters.h"

#include "base/core/fixed.h"
#include "base/core/numbers.h"

namespace vandrel {
namespace {

// One total for each channel. `monochromeRaster` keeps its fixed-point channel shares in the same
// type.
struct channelSumsDef {
    std::int64_t red = 0;
    std::int64_t green = 0;
    std::int64_t blue = 0;
};

/// Adds `weight` times the pixel `offset` columns away to each sum.
void addShiftedRow(std::span<const rgbValue> row, int offset, std::int64_t weight,
                   std::span<channelSumsDef> sums) {
    const int width = countOf(row);
    for (int x = 0; x < width; ++x) {
        const rgbValue pixel = row[insideDomain(x + offset, 0, width - 1)];
        channelSumsDef& sum = sums[x];
        sum.red += weight * redOf(pixel);
        sum.green += weight * greenOf(pixel);
        sum.blue += weight * blueOf(pixel);
    }
}

rasterPtr convolve(const rasterDef& raster, std::span<const int> weights, int side, int divisor) {
    const auto channel = [&](std::int64_t sum) { return saturate(divisor == 0 ? sum : sum / divisor); };
    rasterPtr filtered = newRaster(raster.width, raster.height);
    std::vector<channelSumsDef> sums;
    for (int y = 0; y < raster.height; ++y) {
        sums.assign(raster.width, {});
        for (int tap = 0; tap < countOf(weights); ++tap) {
            if (weights[tap] != 0) {
                // `tap` counts the weights row by row. With a side of 5, tap 7 gives 7 / 5 - 2 =
                // -1 for the row and 7 % 5 - 2 = 0 for the column: the pixel straight above the
                // centre.
                const int sourceY = insideDomain(y + tap / side - side / 2, 0, raster.height - 1);
                addShiftedRow(raster.row(sourceY), tap % side - side / 2, weights[tap], sums);
            }
        }
        std::ranges::transform(sums, filtered->row(y).begin(), [&](const channelSumsDef& sum) {
            return packRgb(channel(sum.red), channel(sum.green), channel(sum.blue));
        });
    }
    return filtered;
}

} // namespace

rgbValue rasterGetRgb(const rasterDef& raster, int x, int y) {
    return raster.at(insideDomain(x, 0, raster.width - 1), insideDomain(y, 0, raster.height - 1));
}

rasterPtr filter3x3Raster(const rasterDef& raster, const kernelDef<3>& kernel) {
    return convolve(raster, kernel.weights, 3, kernel.divisor);
}

rasterPtr filter5x5Raster(const rasterDef& raster, const kernelDef<5>& kernel) {
    return convolve(raster, kernel.weights, 5, kernel.divisor);
}

void monochromeRaster(rasterDef& raster, int redWeight, int greenWeight, int blueWeight) {
    const std::int64_t total = std::int64_t{redWeight} + greenWeight + blueWeight;
    // The division drops remainders, so three equal weights make shares that add up to slightly
    // less than `fixedOne`.
    const auto share = [&](std::int64_t weight) { return weight * fixedOne / (total == 0 ? 1 : total); };
    const channelSumsDef shares = {share(redWeight), share(greenWeight), share(blueWeight)};
    for (rgbValue& pixel : raster.pixels) {
        const int grey = saturate(
            (redOf(pixel) * shares.red + greenOf(pixel) * shares.green + blueOf(pixel) * shares.blue) >>
            fixedShift);
        // The old top byte is not carried over, unlike in `luminosityRaster`.
        pixel = packRgb(grey, grey, grey);
    }
}

void luminosityRaster(rasterDef& raster, int percent) {
    // A channel of 100 becomes 120 at 20 percent and 0 at -100 percent.
    const auto changed = [&](std::int64_t channel) { return saturate(channel + channel * percent / 100); };
    for (rgbValue& pixel : raster.pixels) {
        pixel = topByteOf(pixel) |
                packRgb(changed(redOf(pixel)), changed(greenOf(pixel)), changed(blueOf(pixel)));
    }
}

} // namespace vandrel
