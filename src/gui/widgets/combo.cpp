/*
 * A choice from a list that is open only while the pointer button is held. A press on the arrow
 * opens the list, moves change the selection at once, and the release closes the list and reports
 * through the callback. One object has two looks: whether its popup is open decides which of them
 * a redraw paints. The selected index is shared by both and is the only result.
 */
#include "gui/widgets/combo.h"

#include "base/core/numbers.h"
#include "gui/widgets/paint.h"

namespace vandrel {

namespace {

// 14 wide and 3 inside the right edge, hence the 17.
graphObjDef arrowBox(const graphObjDef& combo) {
    return {.y = combo.y + 3, .x = combo.x + combo.width - 17, .width = 14, .height = combo.height - 6};
}

graphObjDef selectedRow(const comboObjDef& combo) {
    const graphObjDef& list = combo.list.area;
    return {.y = list.y + 3 + combo.selected * lineHeight,
            .x = list.x + 1,
            .width = list.width - 2,
            .height = lineHeight + 1};
}

void comboDrawStd(const comboObjDef& combo) {
    const graphObjDef& box = combo.head;
    sunkenFrame(box);
    // Ends 20 before the right edge, which leaves 3 pixels to the arrow. An index outside the
    // texts leaves this field blank.
    fillBox({.y = box.y + 3, .x = box.x + 3, .width = box.width - 23, .height = box.height - 6},
            colors::white);
    if (combo.selected >= 0 && combo.selected < countOf(combo.texts)) {
        const std::string& text = combo.texts[combo.selected];
        putBlackText(text, box.x + (box.width - 20 - textWidth(text)) / 2, middleBaseline(box));
    }
    const graphObjDef arrow = arrowBox(box);
    raisedFrame(arrow);
    setColor(colors::black);
    // Two passes, one pixel apart, make the arrow's strokes thicker.
    for (const int top : {arrow.y + 3, arrow.y + 4}) {
        const int tip = top + arrow.height - 6;
        putLine(arrow.x + 3, top, arrow.x + 7, tip);
        putLine(arrow.x + 7, tip, arrow.x + 11, top);
    }
}

void drawRows(const comboObjDef& combo) {
    const graphObjDef& list = combo.list.area;
    clipToBox(list);
    for (int index = 0; index < countOf(combo.texts); ++index) {
        putBlackText(combo.texts[index], list.x + 3, list.y + 3 + (index + 1) * lineHeight);
    }
    sunkenFrame(selectedRow(combo));
    endClip();
}

void comboDrawList(const comboObjDef& combo) {
    fillBox(combo.list.area, faceColor);
    raisedFrame(combo.list.area);
    drawRows(combo);
}

void followPointer(comboObjDef& combo, int pointerY) {
    // Above the list the first row is taken, below it the last. With a line height of 16, a
    // pointer 40 below the top is on row 40 / 16 = 2.
    const int row = insideDomain((pointerY - combo.list.area.y) / lineHeight, 0, countOf(combo.texts) - 1);
    if (row != combo.selected) {
        setDrawWindow(combo.head.window);
        clipToBox(combo.list.area);
        // The old frame must go before `selected` changes, since `selectedRow` reads it. All rows
        // are then drawn again, because the frame is a pixel higher than a line and touches the
        // next row.
        outlineBox(selectedRow(combo), faceColor);
        combo.selected = row;
        drawRows(combo);
    }
}

} // namespace

// Centres the list on the combo's top edge, but not above 0. A list 86 high goes to 57 for a combo
// at 100. If its lower half would pass the bottom, it ends level with the combo instead: at 180,
// with a height of 20, it starts at 114.
graphObjDef comboListPos(const comboObjDef& combo) {
    const graphObjDef& box = combo.head;
    graphObjDef list = box;
    list.height = countOf(combo.texts) * lineHeight + 6;
    setDrawWindow(box.window);
    const bool roomBelow = box.y + list.height / 2 <= getMaxY();
    list.y = roomBelow ? std::max(box.y - list.height / 2, 0) : box.y + box.height - list.height;
    return list;
}

void comboDraw(comboObjDef& combo) {
    combo.list.open ? comboDrawList(combo) : comboDrawStd(combo);
}

loopAction comboEvent(comboObjDef& combo, const eventDef& event) {
    // An empty list never opens, so following the pointer has at least one row to choose from.
    if (event.type == eventType::press && !combo.texts.empty() &&
        arrowBox(combo.head).contains(event.x, event.y)) {
        openPopup(combo.list, comboListPos(combo));
        objDraw(combo);
    } else if (event.type == eventType::move && combo.list.open) {
        followPointer(combo, event.y);
    } else if (event.type == eventType::release && combo.list.open) {
        closePopup(combo.list);
        objDraw(combo);
        // Called even if the selection is unchanged, and only once the list is closed and the
        // combo redrawn.
        return combo.callback();
    }
    return loopAction::proceed;
}

} // namespace vandrel
