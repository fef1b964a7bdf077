/*
 * Reads text off a picture by comparing pixels with the background or with black, without
 * recognising any letter.
 */
#include "support/gui/text_cells.h"

#include "gui/graphics/draw.h"

namespace vandrel {

std::string inkedCells(const rasterDef& picture, int x, int baseline, int count, rgbValue background) {
    std::string cells;
    for (int cell = 0; cell < count; ++cell) {
        bool inked = false;
        // Covers ascent plus descent rows and ends on the baseline row itself: a sum of 16 and a
        // baseline of 20 give rows 5 to 20.
        for (int y = baseline - glyphAscent - glyphDescent + 1; y <= baseline; ++y) {
            for (int column = x + cell * charWidth; column < x + (cell + 1) * charWidth; ++column) {
                inked = inked || picture.at(column, y) != background;
            }
        }
        cells += inked ? '#' : '.';
    }
    return cells;
}

std::vector<int> blackColumns(const rasterDef& picture, int left, int right, int top, int bottom) {
    std::vector<int> columns;
    for (int x = left; x <= right; ++x) {
        bool black = true;
        for (int y = top; y <= bottom; ++y) {
            // Both ranges include their ends, and one pixel that is not 0 rules the column out.
            black = black && picture.at(x, y) == 0;
        }
        if (black) {
            columns.push_back(x);
        }
    }
    return columns;
}

} // namespace vandrel
