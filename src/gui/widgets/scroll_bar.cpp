/*
 * Draws scroll bars and turns presses, drags and releases on them into positions in thousandths.
 * Drawing and event handling both measure the bar through `trackOf`, so the thumb the pointer hits
 * is the one on the screen. A press only records whether it hit the thumb. Later moves drag the
 * thumb if it did, and a release off the thumb moves it by one page.
 */
#include "gui/widgets/scroll_bar.h"

#include "base/core/numbers.h"
#include "gui/widgets/paint.h"

namespace vandrel {

namespace {

constexpr int thumbLength = 15;
constexpr int pageStep = 100;

/// Whether the last press on any bar hit its thumb. Lists make their bars anew for each event, so the bars
/// cannot keep this themselves.
bool scrollDragFlag = false;

/// A bar measured along its own direction.
struct trackDef {
    int start = 0;
    int travel = 0;
    int thumbStart = 0;
};

trackDef trackOf(const scrollObjDef& bar) {
    const bool vertical = bar.direction == orientation::vertical;
    const int start = (vertical ? bar.head.y : bar.head.x) + 1;
    // The 2 leaves a pixel free at either end. A bar 117 long has a travel of 100, so position 500
    // puts the thumb 50 pixels past the start. A bar shorter than 17 gets a negative travel, which
    // the drag code has to rule out before it divides.
    const int travel = (vertical ? bar.head.height : bar.head.width) - thumbLength - 2;
    const int position = insideDomain(bar.position, 0, scrollRange);
    return {.start = start, .travel = travel, .thumbStart = start + travel * position / scrollRange};
}

loopAction scrollTo(scrollObjDef& bar, int position) {
    // The new position is stored and drawn before the callback runs, so the callback already finds
    // it in the bar.
    bar.position = insideDomain(position, 0, scrollRange);
    objDraw(bar);
    return bar.callback();
}

} // namespace

void scrollDraw(scrollObjDef& bar) {
    bar.position = insideDomain(bar.position, 0, scrollRange);
    const graphObjDef& box = bar.head;
    fillBox(box, faceColor);
    sunkenFrame(box);
    setColor(colors::black);
    const int start = trackOf(bar).thumbStart;
    graphObjDef thumb;
    if (bar.direction == orientation::vertical) {
        putLine(box.x + box.width / 2, box.y + 3, box.x + box.width / 2, box.y + box.height - 3);
        thumb = {.y = start, .x = box.x + 1, .width = scrollBarThickness - 2, .height = thumbLength};
    } else {
        putLine(box.x + 3, box.y + box.height / 2, box.x + box.width - 3, box.y + box.height / 2);
        thumb = {.y = box.y + 1, .x = start, .width = thumbLength, .height = scrollBarThickness - 2};
    }
    fillBox(thumb, faceColor);
    raisedFrame(thumb);
}

loopAction scrollEvent(scrollObjDef& bar, const eventDef& event) {
    const trackDef track = trackOf(bar);
    const int pointer = bar.direction == orientation::vertical ? event.y : event.x;
    // -1 lies before the thumb, 1 behind it and 0 on it, with both end pixels counted as on it.
    const int side = pointer < track.thumbStart ? -1 : pointer > track.thumbStart + thumbLength ? 1 : 0;
    if (event.type == eventType::press) {
        scrollDragFlag = side == 0;
    } else if (event.type == eventType::release) {
        scrollDragFlag = false;
        // On the thumb `side` is 0, so the end of a drag leaves the position alone but still
        // redraws and calls back.
        return scrollTo(bar, bar.position + side * pageStep);
    } else if (event.type == eventType::move && scrollDragFlag && track.travel > 0) {
        // Puts the middle of the thumb under the pointer. With a start of 1 and a travel of 100, a
        // pointer at 58 gives 58 - 1 - 7 = 50, which is position 500.
        const int offset = insideDomain(pointer - track.start - thumbLength / 2, 0, track.travel);
        return scrollTo(bar, offset * scrollRange / track.travel);
    }
    return loopAction::proceed;
}

scrollObjDef innerScrollBar(const graphObjDef& frame, int position) {
    // No callback is set, so the caller notices a move by comparing positions afterwards, as
    // `selectEvent` does.
    return {.head = {.y = frame.y + 3,
                     .x = frame.x + frame.width - scrollBarThickness - 3,
                     .width = scrollBarThickness,
                     .height = frame.height - 6,
                     .window = frame.window},
            .position = position};
}

} // namespace vandrel
