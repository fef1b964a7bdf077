/*
 * Keeps the lines, cursor, selection and scroll offset of a text object consistent, and paints
 * them. After a change of the text, `textEditUpdate` must run before the layout is read again; a
 * change of width is picked up by `textEditDraw` itself, which then limits the first line to the
 * text. Wrapping, visible lines and painting share `textEditArea`, so they agree on the room
 * beside the scroll bar.
 */
#include "gui/text_edit/text_view.h"

#include "base/core/numbers.h"
#include "gui/widgets/paint.h"
#include "platform/utf8.h"

#include <utility>

namespace vandrel {

namespace {

int lineCapacity(const textEditDef& edit) {
    // `layOutText` needs a positive capacity, so even an object too narrow for a character gets 1.
    return std::max(textEditArea(edit).width / charWidth - 1, 1);
}

int hiddenLines(const textEditDef& edit) {
    return edit.layout.nbLine() - textEditVisibleLines(edit);
}

/// After a change of width, the cursor and the selection stay with their characters.
void followWidth(textEditDef& edit) {
    if (edit.layout.lineCapacity == lineCapacity(edit)) {
        return;
    }
    const textLayoutDef old = std::exchange(edit.layout, layOutText(edit.text, lineCapacity(edit)));
    const auto moved = [&](textPlaceDef place) { return edit.layout.placeOf(old.positionOf(place)); };
    edit.cursor = moved(edit.cursor);
    if (edit.selection) {
        edit.selection = {moved(edit.selection->start), moved(edit.selection->end)};
    }
}

std::string_view lineText(const textEditDef& edit, int line) {
    const displayLineDef& shown = edit.layout.lines[line];
    return std::string_view(edit.text).substr(shown.start, shown.length);
}

int columnX(const graphObjDef& area, int column) {
    return area.x + 3 + column * charWidth;
}

int placeX(const textEditDef& edit, const graphObjDef& area, textPlaceDef place) {
    return columnX(area, textEditColumnOf(edit, place));
}

void drawLine(const textEditDef& edit, const graphObjDef& area, int line) {
    const int bottom = area.y + (line - edit.firstLine + 1) * lineHeight;
    const int top = bottom - lineHeight + 1;
    // Filled before the text, which is drawn over it. Lines that the selection runs past are
    // filled to the right edge, its last line up to a pixel before the end place.
    if (edit.selection && line >= edit.selection->start.line && line <= edit.selection->end.line) {
        const auto [start, end] = *edit.selection;
        setColor(edit.selColor);
        putRectangle(line == start.line ? placeX(edit, area, start) : columnX(area, 0), top,
                     line == end.line ? placeX(edit, area, end) - 1 : area.x + area.width, bottom);
    }
    setColor(edit.textColor);
    putString(lineText(edit, line), columnX(area, 0), bottom);
    if (line == edit.cursor.line) {
        const int cursorX = placeX(edit, area, edit.cursor);
        putLine(cursorX, top, cursorX, bottom);
    }
}

} // namespace

void textEditUpdate(textEditDef& edit) {
    edit.layout = layOutText(edit.text, lineCapacity(edit));
    // Keeps line and column where they exist, not the character, unlike `followWidth`.
    edit.cursor = edit.layout.clamped(edit.cursor);
    edit.dragAnchor.reset();
    if (edit.selection) {
        edit.selection = {edit.layout.clamped(edit.selection->start),
                          edit.layout.clamped(edit.selection->end)};
        if (edit.selection->start >= edit.selection->end) {
            edit.selection.reset();
        }
    }
}

int textEditColumnOf(const textEditDef& edit, textPlaceDef place) {
    // Behind a single character of two bytes, byte column 2 is screen column 1.
    return countChars(lineText(edit, place.line).substr(0, place.column));
}

textPlaceDef textEditPlaceAtColumn(const textEditDef& edit, int line, int column) {
    return {line, bytesOfChars(lineText(edit, line), column)};
}

graphObjDef textEditArea(const textEditDef& edit) {
    graphObjDef area = inset(edit.head, 3);
    area.width -= scrollBarThickness + 3;
    return area;
}

int textEditVisibleLines(const textEditDef& edit) {
    // At most the number of lines, so that `hiddenLines` cannot be negative and drawing stays
    // within the layout.
    return insideDomain(textEditArea(edit).height / lineHeight, 1, edit.layout.nbLine());
}

scrollObjDef textEditScrollBar(const textEditDef& edit) {
    const int hidden = hiddenLines(edit);
    return innerScrollBar(edit.head,
                          hidden > 0 ? saturate(std::int64_t{edit.firstLine} * scrollRange / hidden) : 0);
}

void textEditScrollTo(textEditDef& edit, int line) {
    edit.firstLine = insideDomain(line, 0, hiddenLines(edit));
}

void textEditDraw(textEditDef& edit) {
    followWidth(edit);
    // `firstLine` may have been set directly, so it is limited here. The limit depends on the
    // lines for the current width, hence after `followWidth`.
    textEditScrollTo(edit, edit.firstLine);
    setDrawWindow(edit.head.window);
    sunkenFrame(edit.head);
    scrollObjDef bar = textEditScrollBar(edit);
    scrollDraw(bar);

    const graphObjDef area = textEditArea(edit);
    fillBox(area, edit.bgColor);
    clipToBox(area);
    for (int row = 0; row < textEditVisibleLines(edit); ++row) {
        drawLine(edit, area, edit.firstLine + row);
    }
    endClip();
}

} // namespace vandrel
