#pragma once

// What rasters and canvases do alike, written once over either record.

#include "base/core/fixed.h"

#include <algorithm>
#include <cstdint>

namespace vandrel {

/// Calls `blend(targetPixel&, sourcePixel)` wherever `source`, laid with its corner at (x, y), covers
/// `target`.
template <class Grid, class Blend>
void blendPixels(Grid& target, const Grid& source, std::int64_t x, std::int64_t y, Blend blend) {
    const std::int64_t right = std::min<std::int64_t>(target.width, x + source.width);
    const std::int64_t bottom = std::min<std::int64_t>(target.height, y + source.height);
    for (std::int64_t row = std::max<std::int64_t>(y, 0); row < bottom; ++row) {
        for (std::int64_t column = std::max<std::int64_t>(x, 0); column < right; ++column) {
            blend(target.at(column, row), source.at(column - x, row - y));
        }
    }
}

template <class Grid>
void pastePixels(Grid& target, const Grid& source, std::int64_t x, std::int64_t y) {
    blendPixels(target, source, x, y, [](auto& pixel, auto pasted) { pixel = pasted; });
}

/// Fills `target` with `source` stretched to its size, by nearest-neighbour steps in fixed point.
template <class Grid>
void stretchPixels(Grid& target, const Grid& source) {
    if (target.pixels.empty() || source.pixels.empty()) {
        return;
    }
    const fixed xStep = source.width * fixedOne / target.width;
    const fixed yStep = source.height * fixedOne / target.height;
    for (int y = 0; y < target.height; ++y) {
        const auto sourceRow = source.row(y * yStep >> fixedShift);
        const auto targetRow = target.row(y);
        for (int x = 0; x < target.width; ++x) {
            targetRow[x] = sourceRow[x * xStep >> fixedShift];
        }
    }
}

} // namespace vandrel
