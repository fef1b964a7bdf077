#pragma once

// Text read off the screen cell by cell: which cells hold a glyph, and where a cursor stands.

#include "base/image/raster.h"

#include <string>
#include <vector>

namespace vandrel {

/// One letter for each of `count` cells of text whose bottom line starts at (x, baseline): '#' where a pixel
/// of the cell differs from `background`, '.' where none does.
[[nodiscard]] std::string inkedCells(const rasterDef& picture, int x, int baseline, int count,
                                     rgbValue background);

/// The columns from `left` to `right` that are black from `top` to `bottom`, as a cursor is and no glyph.
[[nodiscard]] std::vector<int> blackColumns(const rasterDef& picture, int left, int right, int top,
                                            int bottom);

} // namespace vandrel
