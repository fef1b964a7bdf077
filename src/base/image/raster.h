/*
 * Holds a true-colour image as a size and one contiguous run of pixels, and gives access to single
 * pixels or whole rows. Access does no bounds test of its own, so coordinates must be checked or
 * clipped beforehand.
 */
#pragma once

#include "base/core/memory.h"
#include "base/image/color.h"

#include <span>

namespace vandrel {

/// A true-colour image, row by row from the top. `transparentRgb` marks a transparent pixel.
struct rasterDef {
    int width = 0;
    int height = 0;
    // Must hold width * height values. In an image 10 wide, pixel (2, 1) is entry 12.
    trackedVector<rgbValue> pixels;

    [[nodiscard]] bool empty() const { return pixels.empty(); }
    [[nodiscard]] bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    rgbValue& at(int x, int y) { return pixels[y * width + x]; }
    [[nodiscard]] rgbValue at(int x, int y) const { return pixels[y * width + x]; }

    // The span points into `pixels` and is void once that vector reallocates.
    std::span<rgbValue> row(int y) { return std::span(pixels).subspan(y * width, width); }
    [[nodiscard]] std::span<const rgbValue> row(int y) const {
        return std::span(pixels).subspan(y * width, width);
    }

    bool operator==(const rasterDef&) const = default;
};

using freeRaster = recordDeleter<rasterDef>;
using rasterPtr = std::unique_ptr<rasterDef, freeRaster>;

/// Null when `imageSizeFits` refuses the size.
[[nodiscard]] rasterPtr newRaster(int width, int height, rgbValue fill = 0,
                                  callSite where = callSite::current());

[[nodiscard]] rasterPtr dupRaster(const rasterDef& raster, callSite where = callSite::current());

/// Null for null.
[[nodiscard]] rasterPtr dupRaster(const rasterPtr& raster, callSite where = callSite::current());

} // namespace vandrel
