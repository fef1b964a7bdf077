/*
 * Cuts, combines, scales, flips and dithers true-colour images. Cutting, scaling and flipping give
 * a new raster; adding, inserting and dithering change the target in place. Clipping and sampling
 * come from the grid templates, while dithering walks one channel at a time and carries its
 * rounding errors right and down.
 */
#include "base/image/raster_ops.h"

#include "base/image/pixel_grid.h"

namespace vandrel {
namespace {

/// Floyd-Steinberg on the channel at bit `shift`. Errors are held in sixteenths, column x in cell x + 1.
void ditherChannel(rasterDef& raster, int shift) {
    // The two spare cells let the edge columns pass on errors without a bounds test. What lands in
    // them is never read.
    std::vector<int> owedToRow(raster.width + 2);
    std::vector<int> owedBelow(raster.width + 2);
    for (int y = 0; y < raster.height; ++y) {
        const std::span<rgbValue> row = raster.row(y);
        for (int x = 0; x < raster.width; ++x) {
            const int channel = static_cast<int>(row[x] >> shift & 0xFF);
            // Adding 8 rounds the sixteenths to the nearest whole: 140 owed gives 148 >> 4 = 9.
            const int value = clampChannel(channel + ((owedToRow[x + 1] + 8) >> 4));
            const int level = rgbQuantization(value);
            row[x] = (row[x] & ~(0xFFU << shift)) | level << shift;
            // Lies in 0..50, since the level is the one at or below the value: 120 goes to 102 and
            // leaves 18.
            const int error = value - level;
            owedToRow[x + 2] += 7 * error;
            owedBelow[x] += 3 * error;
            owedBelow[x + 1] += 5 * error;
            owedBelow[x + 2] += error;
        }
        // The errors for the row below become current; the spent ones must be cleared before they
        // collect again.
        owedToRow.swap(owedBelow);
        std::ranges::fill(owedBelow, 0);
    }
}

/// How much of `length` pixels from `start` on lies within 0..limit - 1.
int overlap(std::int64_t start, int length, int limit) {
    // For start -3, length 10 and limit 5 the end is 5 and the overlap 5. A range wholly outside
    // gives 0.
    const std::int64_t end = std::min<std::int64_t>(start + length, limit);
    return static_cast<int>(std::max<std::int64_t>(end - std::max<std::int64_t>(start, 0), 0));
}

} // namespace

rasterPtr subRaster(const rasterDef& raster, int x, int y, int width, int height) {
    rasterPtr part = newRaster(overlap(x, width, raster.width), overlap(y, height, raster.height));
    // A negative x or y needs no shift, because the size has already lost the part outside.
    pastePixels(*part, raster, -std::max(x, 0), -std::max(y, 0));
    return part;
}

void addRaster(rasterDef& target, const rasterDef& source, int x, int y) {
    blendPixels(target, source, x, y, [](rgbValue& pixel, rgbValue added) {
        // Packing clamps each sum, so 200 + 100 gives 255, and leaves the top byte 0.
        pixel = packRgb(redOf(pixel) + redOf(added), greenOf(pixel) + greenOf(added),
                        blueOf(pixel) + blueOf(added));
    });
}

void insertRaster(rasterDef& target, const rasterDef& source, int x, int y) {
    pastePixels(target, source, x, y);
}

rasterPtr scaleRaster(const rasterDef& raster, int width, int height) {
    rasterPtr scaled = newRaster(width, height);
    if (scaled) {
        stretchPixels(*scaled, raster);
    }
    return scaled;
}

rasterPtr verticalSwapRaster(const rasterDef& raster) {
    rasterPtr swapped = newRaster(raster.width, raster.height);
    for (int y = 0; y < raster.height; ++y) {
        std::ranges::copy(raster.row(raster.height - 1 - y), swapped->row(y).begin());
    }
    return swapped;
}

void ditherRaster(rasterDef& raster) {
    // Blue, green, red. Each pass changes only its own eight bits, so the order is free.
    for (const int shift : {0, 8, 16}) {
        ditherChannel(raster, shift);
    }
}

} // namespace vandrel
