/*
 * Shows the colour cube as a grid numbered down each column, and turns the place of an event back
 * into a colour by the same numbering, which both directions must share.
 */
#include "imgedit/widgets/color_strip.h"

#include "gui/graphics/draw.h"

namespace vandrel {
namespace {

constexpr int cellWidth = 12;
constexpr int cellHeight = 6;
constexpr int rows = 6;
constexpr int columns = cubeColorCount / rows;

} // namespace

colorStripDef colorStripAt(int x, int y, callbackFunc<rgbValue> picked) {
    return {.head = {.y = y, .x = x, .width = columns * cellWidth, .height = rows * cellHeight},
            .picked = std::move(picked)};
}

void drawColorArea(colorStripDef& strip) {
    for (int color = 0; color < cubeColorCount; ++color) {
        const int x = strip.head.x + color / rows * cellWidth;
        const int y = strip.head.y + color % rows * cellHeight;
        setColor(color);
        putRectangle(x, y, x + cellWidth - 1, y + cellHeight - 1);
    }
}

loopAction eventColorArea(colorStripDef& strip, const eventDef& event) {
    const int x = event.x - strip.head.x;
    const int y = event.y - strip.head.y;
    // Tested before dividing, since -5 / 12 is 0 and would pass for the first column.
    const bool inside = x >= 0 && x < strip.head.width && y >= 0 && y < strip.head.height;
    // At 17, 14 inside the strip the colour is 17 / 12 * 6 + 14 / 6 = 8.
    return inside ? strip.picked(colorToRgb(x / cellWidth * rows + y / cellHeight)) : loopAction::proceed;
}

} // namespace vandrel
