#pragma once

#include "base/image/raster.h"

namespace vandrel {

struct paletteColorDef {
    rgbValue color = 0;
    int count = 0; ///< Pixels of this colour.

    bool operator==(const paletteColorDef&) const = default;
};

/// The colours of a picture, the most used first.
struct paletteDef {
    trackedVector<paletteColorDef> colors;
};

/// Every distinct pixel value. Equal counts stand in the order of their first pixels.
[[nodiscard]] paletteDef countColor(const rasterDef& raster);

/// Exactly `size` entries: the least used colour joins its nearest until that many are left, and black
/// entries of count 0 make up for too few.
[[nodiscard]] paletteDef makePalette(const rasterDef& raster, int size);

/// The first entry of exactly that value, or null.
[[nodiscard]] const paletteColorDef* foundColor(const paletteDef& palette, rgbValue color);

/// The index of `foundColor`, or 0.
[[nodiscard]] int getColorIndex(const paletteDef& palette, rgbValue color);

/// The first of the nearest entries.
[[nodiscard]] int getBestColorIndex(const paletteDef& palette, rgbValue color);

/// The `getBestColorIndex` of every pixel, for a palette of at most 256 entries.
[[nodiscard]] trackedVector<std::uint8_t> indexedPixels(const rasterDef& raster, const paletteDef& palette);

} // namespace vandrel
