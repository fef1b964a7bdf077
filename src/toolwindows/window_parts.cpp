/*
 * Builds widget definitions and a colour strip from a few arguments and returns them by value.
 * Labels, prompts and callbacks are moved into the result, so the caller owns what it gets.
 */
#include "toolwindows/window_parts.h"

#include "base/core/numbers.h"

namespace vandrel {

buttonObjDef pushButton(const graphObjDef& head, std::string label, callbackFunc<> callback) {
    return {.head = head, .label = std::move(label), .callback = std::move(callback)};
}

inputObjDef underPrompt(std::string prompt, inputObjDef line, int rise) {
    // Read before the call, since `line` is moved from there and arguments have no fixed order of
    // evaluation.
    const graphObjDef place = line.head;
    return labelledInput(std::move(prompt), place.x, place.y - rise, std::move(line));
}

scrollObjDef horizontalBar(int x, int y, int width, int position, callbackFunc<> callback) {
    return {.head = {.y = y, .x = x, .width = width, .height = scrollBarThickness},
            .direction = orientation::horizontal,
            .position = position,
            .callback = std::move(callback)};
}

toolGrpItemDef iconTool(const iconDef& icon, callbackFunc<> callback) {
    return {
        .width = toolSide, .height = toolSide, .icon = *iconRaster(icon), .callback = std::move(callback)};
}

rasterDef colorStrip(const colorTableDef& table) {
    rasterDef strip = std::move(*newRaster(countOf(table), 20));
    // The strip is as wide as the table, so one copy fills a row exactly.
    for (int y = 0; y < strip.height; ++y) {
        std::ranges::copy(table, strip.row(y).begin());
    }
    return strip;
}

} // namespace vandrel
