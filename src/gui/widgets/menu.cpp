/*
 * Shows a caption with an arrow, and a list of items while the pointer button is held. A press on
 * the arrow opens the popup, which saves the pixels below it; moves shift the highlight, and the
 * release closes the list, puts the pixels back and runs the callback of the highlighted item if
 * the pointer is over the list. Whether the popup is open is the state that ties these steps
 * together, and its area is the base for drawing the list and finding rows.
 */
#include "gui/widgets/menu.h"

#include "base/core/numbers.h"
#include "gui/widgets/paint.h"

namespace vandrel {

namespace {

constexpr int arrowSize = 14;

// Meaningful only while the list is open, since closing resets the area.
graphObjDef highlightBox(const menuObjDef& menu) {
    const graphObjDef& list = menu.list.area;
    return {.y = list.y + 3 + menu.highlighted * lineHeight,
            .x = list.x + 3,
            .width = list.width - 6,
            .height = lineHeight + 1};
}

void drawArrow(const graphObjDef& arrow) {
    raisedFrame(arrow);
    setColor(colors::black);
    // Two nested strokes make the arrow thicker: the outer has its tip at 11 pixels down, the
    // inner at 10.
    for (const int shrink : {0, 1}) {
        const int tip = arrow.y + 11 - shrink;
        putLine(arrow.x + 3 + shrink, arrow.y + 3, arrow.x + 7, tip);
        putLine(arrow.x + 7, tip, arrow.x + 11 - shrink, arrow.y + 3);
    }
}

void drawCaption(const menuObjDef& menu) {
    const graphObjDef& box = menu.head;
    const rasterDef& icon = menu.icon;
    const int labelWidth = textWidth(menu.label);
    // Icon and label share a row only if both fit beside the arrow. In a box 100 wide, 86 pixels
    // are left, so an icon of 30 and a label of 50 need 30 + 50 + 6 = 86 and are stacked.
    const bool stacked =
        !icon.empty() && labelWidth > 0 && labelWidth + icon.width + 6 >= box.width - arrowSize;
    if (stacked) {
        const int room = box.width - 20;
        drawRaster(icon, box.x + (room - icon.width) / 2 + 1, box.y + 3);
        putBlackText(menu.label, box.x + (room - labelWidth) / 2,
                     box.y + (icon.height + 3 + box.height + textHeight) / 2);
    } else {
        drawRaster(icon, box.x + 3, box.y + (box.height - icon.height) / 2 + 1);
        putBlackText(menu.label, box.x + (icon.empty() ? 3 : icon.width + 6), middleBaseline(box));
    }
}

void menuDrawStd(const menuObjDef& menu) {
    const graphObjDef& box = menu.head;
    raisedFrame(box);
    fillBox({.y = box.y + 3, .x = box.x + 3, .width = box.width - 23, .height = arrowSize}, faceColor);
    drawArrow(menuArrowPos(menu));
    drawCaption(menu);
}

void drawSeparator(const graphObjDef& list, int y) {
    setColor(colors::white);
    putLine(list.x + 6, y + 1, list.x + list.width - 6, y + 1);
    setColor(colors::black);
    putLine(list.x + 6, y, list.x + list.width - 6, y);
}

void drawItems(const menuObjDef& menu) {
    const graphObjDef& list = menu.list.area;
    clipToBox(list);
    int baseline = list.y + 3;
    for (const menuItemDef& item : menu.items) {
        baseline += lineHeight;
        if (item.label.empty()) {
            drawSeparator(list, baseline - lineHeight / 2);
        } else {
            putBlackText(item.label, list.x + 6, baseline);
        }
    }
    // Comes after the items, so that their text does not cross the highlight's frame.
    raisedFrame(highlightBox(menu));
    endClip();
}

void menuDrawList(const menuObjDef& menu) {
    sunkenFrame(menuArrowPos(menu));
    fillBox(menu.list.area, faceColor);
    raisedFrame(menu.list.area);
    drawItems(menu);
}

void openList(menuObjDef& menu) {
    // The highlight is remembered from the last opening, and the items may have become fewer
    // since.
    menu.highlighted = insideDomain(menu.highlighted, 0, countOf(menu.items) - 1);
    // Must precede the redraw: it saves what lies under the list and marks it open, which makes
    // `menuDraw` paint it.
    openPopup(menu.list, menuListPos(menu));
    objDraw(menu);
}

void followPointer(menuObjDef& menu, int pointerY) {
    // A pointer above or below the list keeps the first or last row. With rows of 16 pixels and
    // three items, 40 pixels down gives row 2, and 70 gives 4, which is brought back to 2.
    const int row = insideDomain((pointerY - menu.list.area.y) / lineHeight, 0, countOf(menu.items) - 1);
    if (row != menu.highlighted) {
        setDrawWindow(menu.head.window);
        // Wipes the old highlight, so it has to happen before `highlighted` changes. The items are
        // then painted again with the new one.
        outlineBox(highlightBox(menu), faceColor);
        menu.highlighted = row;
        drawItems(menu);
    }
}

loopAction closeList(menuObjDef& menu, const eventDef& release) {
    // Decided before closing, because `closePopup` clears the area that is tested here.
    const bool chosen =
        menu.list.area.contains(release.x, release.y) && menu.highlighted < countOf(menu.items);
    closePopup(menu.list);
    objDraw(menu);
    // Called when the list is gone and the menu redrawn, so whatever the callback draws is not
    // overwritten by the saved pixels.
    return chosen ? menu.items[menu.highlighted].callback() : loopAction::proceed;
}

} // namespace

graphObjDef menuArrowPos(const menuObjDef& menu) {
    const graphObjDef& box = menu.head;
    return {.y = box.y + (box.height - arrowSize) / 2,
            .x = box.x + box.width - arrowSize - 3,
            .width = arrowSize,
            .height = arrowSize};
}

graphObjDef menuListPos(const menuObjDef& menu) {
    int widest = 0;
    for (const menuItemDef& item : menu.items) {
        widest = std::max(widest, textWidth(item.label));
    }
    // Leaves 6 pixels beside the widest label and 3 above and below the rows: three rows of 16
    // make a height of 54. The list overlaps the menu's bottom edge by one pixel.
    return {.y = menu.head.y + menu.head.height - 1,
            .x = menu.head.x,
            .width = widest + 12,
            .height = countOf(menu.items) * lineHeight + 6,
            .window = menu.head.window};
}

void menuDraw(menuObjDef& menu) {
    menuDrawStd(menu);
    if (menu.list.open) {
        menuDrawList(menu);
    }
}

loopAction menuEvent(menuObjDef& menu, const eventDef& event) {
    // A menu without items stays shut, as there would be no row to highlight.
    if (event.type == eventType::press && !menu.items.empty() &&
        menuArrowPos(menu).contains(event.x, event.y)) {
        openList(menu);
    } else if (event.type == eventType::move && menu.list.open) {
        followPointer(menu, event.y);
    } else if (event.type == eventType::release && menu.list.open) {
        return closeList(menu, event);
    }
    return loopAction::proceed;
}

} // namespace vandrel
