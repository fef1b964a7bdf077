/*
 * Builds the small widgets shared by the tool windows and gives scrolled views a pair of bars that
 * need no storage of their own. The bars are made afresh from the frame and the scroll position
 * for each drawing and each event, so the caller's `scroll` is the only state. A view draws them
 * with one call and offers each event to them with another before it treats the event as its own.
 */
#include "toolwindows/shared_controls.h"

#include "base/core/numbers.h"

namespace vandrel {

namespace {

// Ends one bar thickness above the bottom of the frame, as the horizontal bar ends that much
// before the right edge. The corner square belongs to neither, so the bars never overlap.
scrollObjDef verticalBarOf(const graphObjDef& head, int position) {
    return {.head = {.y = head.y,
                     .x = head.x + head.width - scrollBarThickness,
                     .width = scrollBarThickness,
                     .height = head.height - scrollBarThickness,
                     .window = head.window},
            .position = position};
}

scrollObjDef horizontalBarOf(const graphObjDef& head, int position) {
    return {.head = {.y = head.y + head.height - scrollBarThickness,
                     .x = head.x,
                     .width = head.width - scrollBarThickness,
                     .height = scrollBarThickness,
                     .window = head.window},
            .direction = orientation::horizontal,
            .position = position};
}

// `bar` is a temporary copy: the event changes its position, which is then written back to
// `position`. Without that step the scroll would be lost with the copy.
bool offerToBar(scrollObjDef bar, int& position, const eventDef& event) {
    if (!bar.head.contains(event.x, event.y)) {
        return false;
    }
    objEvent(bar, event);
    position = bar.position;
    return true;
}

} // namespace

buttonObjDef pushButton(const graphObjDef& head, std::string label, callbackFunc<> callback) {
    return {.head = head, .label = std::move(label), .callback = std::move(callback)};
}

inputObjDef underPrompt(std::string prompt, inputObjDef line, int rise) {
    // Copied first, because `line` is moved from in the same call that uses its place. A line at y
    // 60 with a rise of 20 gets its prompt at y 40.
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

clipScope clippedTo(const graphObjDef& box) {
    return {box.x, box.y, box.x + box.width, box.y + box.height};
}

bool isOnMark(pointDef pointer, pointDef mark) {
    // The subtraction is done in 64 bits, since the difference of two far apart `int` coordinates
    // can overflow.
    return std::abs(std::int64_t{pointer.x} - mark.x) <= markReach &&
           std::abs(std::int64_t{pointer.y} - mark.y) <= markReach;
}

void drawScrollBars(const graphObjDef& frame, pointDef scroll) {
    for (scrollObjDef bar : {verticalBarOf(frame, scroll.y), horizontalBarOf(frame, scroll.x)}) {
        scrollDraw(bar);
    }
}

bool offerToScrollBars(const graphObjDef& frame, pointDef& scroll, const eventDef& event) {
    return offerToBar(verticalBarOf(frame, scroll.y), scroll.y, event) ||
           offerToBar(horizontalBarOf(frame, scroll.x), scroll.x, event);
}

} // namespace vandrel
