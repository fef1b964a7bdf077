/*
 * Shows a scrollable table of texts and edits it in place. Columns and rows share one axis type
 * that turns cell indices into pixels and back, so drawing and clicking agree on where a cell
 * lies. Axes and scroll bars are rebuilt from the table at each use; only the table's positions,
 * current cell and cursor last between events. An event goes first to the bars, then to the keys
 * or the click handling, and a change ends in a redraw. The cursor is a byte offset and is brought
 * back into the text before it is used for drawing or typing.
 */
#include "gui/widgets/cell_array.h"

#include "base/core/numbers.h"
#include "gui/widgets/paint.h"
#include "gui/widgets/scroll_bar.h"
#include "platform/utf8.h"

namespace vandrel {

namespace {

constexpr int barRoom = scrollBarThickness + 3;

/// How the columns, or the rows, lie in the cell area.
struct cellAxisDef {
    int start = 0;
    int length = 0;
    int cellSize = 1;
    int count = 0;
    bool fixedFirst = false;
    int scrolled = 0; ///< In pixels.

    [[nodiscard]] bool isFixed(int index) const { return fixedFirst && index == 0; }
    // With cells of 20 scrolled by 50, cell 3 begins at start + 10. A fixed first cell ignores the
    // scrolling.
    [[nodiscard]] int edgeOf(int index) const {
        return start + index * cellSize - (isFixed(index) ? 0 : scrolled);
    }

    /// Scrolled cells pass under the fixed one.
    [[nodiscard]] int clipStart(int index) const {
        // The extra pixel spares the fixed cell's far border, which is drawn at its start plus its
        // size.
        return std::max(edgeOf(index), fixedFirst && index > 0 ? start + cellSize + 1 : start);
    }
    [[nodiscard]] int clipEnd(int index) const { return std::min(edgeOf(index) + cellSize, start + length); }

    // Gives the indices worth drawing. Two more than fit are taken, for the cells cut off at
    // either end: 50 pixels scrolled with cells of 20 and a length of 100 give 2 to 8. With a
    // fixed first cell, the first index becomes 0, since the cell it stood for lies at least
    // partly under the fixed one and the next index follows on from there.
    [[nodiscard]] std::vector<int> visible() const {
        const int first = scrolled / cellSize;
        std::vector<int> indices;
        for (int index = first; index < std::min(first + length / cellSize + 2, count); ++index) {
            indices.push_back(fixedFirst && index == first ? 0 : index);
        }
        return indices;
    }

    // The reverse of `edgeOf`. With cells of 20 scrolled by 50, offset 25 is in cell 75 / 20 = 3,
    // but offset 15 is in cell 0 if the first is fixed. Gives nothing outside the area or past the
    // last cell, which also covers an empty table.
    [[nodiscard]] std::optional<int> indexAt(int coordinate) const {
        const int offset = coordinate - start;
        const int index = fixedFirst && offset < cellSize ? 0 : (offset + scrolled) / cellSize;
        return offset >= 0 && offset <= length && index < count ? std::optional(index) : std::nullopt;
    }
};

cellAxisDef scrolledTo(cellAxisDef axis, int position) {
    // What does not fit: 10 cells of 20 in a length of 100 hide 100 pixels, and a bar halfway
    // along its range scrolls by 50. The 64-bit type keeps the product with the position from
    // overflowing. `noScrollBar` is negative and counts as 0, so such an axis stays unscrolled.
    const std::int64_t hidden = std::max(axis.cellSize * axis.count - axis.length, 0);
    axis.scrolled = saturate(hidden * std::max(position, 0) / scrollRange);
    return axis;
}

// The two directions cross here: columns scroll with the horizontal position, but it is the
// vertical bar that takes width from them. The 3 pixels on each side are left to the frame.
cellAxisDef columnAxis(const arrayObjDef& object) {
    const cellArrayDef& array = object.array;
    return scrolledTo({.start = object.head.x + 3,
                       .length = object.head.width - 6 - (array.verticalPosition >= 0 ? barRoom : 0),
                       .cellSize = array.cellWidth,
                       .count = array.columns,
                       .fixedFirst = array.fixedFirstColumn},
                      array.horizontalPosition);
}

cellAxisDef rowAxis(const arrayObjDef& object) {
    const cellArrayDef& array = object.array;
    return scrolledTo({.start = object.head.y + 3,
                       .length = object.head.height - 6 - (array.horizontalPosition >= 0 ? barRoom : 0),
                       .cellSize = array.cellHeight,
                       .count = array.rows,
                       .fixedFirst = array.fixedFirstRow},
                      array.verticalPosition);
}

// Builds the bars afresh from the table. They are copies, so a caller that moves one must write
// its position back.
std::vector<scrollObjDef> scrollBars(const arrayObjDef& object) {
    const graphObjDef& box = object.head;
    std::vector<scrollObjDef> bars;
    if (object.array.verticalPosition >= 0) {
        bars.push_back(innerScrollBar(box, object.array.verticalPosition));
        // Leaves the corner free, where the horizontal bar would otherwise meet this one.
        bars.back().head.height -= scrollBarThickness;
    }
    if (object.array.horizontalPosition >= 0) {
        bars.push_back({.head = {.y = box.y + box.height - barRoom,
                                 .x = box.x + 3,
                                 .width = box.width - barRoom - 3,
                                 .height = scrollBarThickness,
                                 .window = box.window},
                        .direction = orientation::horizontal,
                        .position = object.array.horizontalPosition});
    }
    return bars;
}

// An unset edge is painted white, not skipped. The right edge of a cell lies on the left edge of
// the next, so the cell drawn later decides the colour of the shared line.
void drawBorders(const graphObjDef& box, int borders) {
    const int right = box.x + box.width;
    const int bottom = box.y + box.height;
    const auto drawEdge = [borders](int border, int x1, int y1, int x2, int y2) {
        setColor((borders & border) != 0 ? colors::black : colors::white);
        putLine(x1, y1, x2, y2);
    };
    drawEdge(cellBorder::top, box.x, box.y, right, box.y);
    drawEdge(cellBorder::right, right, box.y, right, bottom);
    drawEdge(cellBorder::bottom, box.x, bottom, right, bottom);
    drawEdge(cellBorder::left, box.x, box.y, box.x, bottom);
}

// The caller must have set the clip, as a text wider than the cell makes `spare` negative and
// sticks out. The cursor must not exceed the text's length, or `substr` throws.
void drawCell(const arrayCellDef& cell, const graphObjDef& box, std::optional<int> cursor) {
    fillBox(box, cell.backgroundColor);
    drawBorders(box, cell.borders);

    const int spare = box.width - textWidth(cell.text);
    // An empty text is centred whatever the cell says, so its cursor stands in the middle.
    const cellAlignment alignment = cell.text.empty() ? cellAlignment::centre : cell.alignment;
    const int x = box.x + (alignment == cellAlignment::right  ? spare - 3
                           : alignment == cellAlignment::left ? 3
                                                              : spare / 2);
    const int baseline = box.y + (alignment == cellAlignment::top      ? lineHeight
                                  : alignment == cellAlignment::bottom ? box.height - 3
                                                                       : (lineHeight + box.height) / 2);
    setColor(cell.textColor);
    if (cursor) {
        const int cursorX = x + textWidth(std::string_view(cell.text).substr(0, *cursor));
        putLine(cursorX, baseline + 1, cursorX, baseline - lineHeight - 1);
    }
    putString(cell.text, x, baseline);
}

// Does no checking: the table must have cells, and the current row and column must lie inside it.
arrayCellDef& currentCell(cellArrayDef& array) {
    return array.cell(array.currentRow, array.currentColumn);
}

void keepCursorInText(cellArrayDef& array) {
    if (!array.cells.empty()) {
        // A click counts bytes: a cursor inside a character moves on to its end.
        const std::string& text = currentCell(array).text;
        // The text may have become shorter since the cursor was set, for instance through an edit
        // callback, so the offset is limited first and then moved to a character's end.
        array.cursor = characterAround(text, insideDomain(array.cursor, 0, countOf(text))).second;
    }
}

void goToCellEnd(cellArrayDef& array, int row, int column) {
    array.currentRow = row;
    array.currentColumn = column;
    array.cursor = countOf(currentCell(array).text);
}

/// Moves in reading order, and stays put at either end of the table.
void stepCell(cellArrayDef& array, int step) {
    // In a table of 4 columns, a step from row 0, column 3 goes from index 3 to 4, which is row 1,
    // column 0. The cursor is left to the caller.
    const int index = array.currentRow * array.columns + array.currentColumn;
    const int next = insideDomain(index + step, 0, countOf(array.cells) - 1);
    array.currentRow = next / array.columns;
    array.currentColumn = next % array.columns;
}

void moveByKey(cellArrayDef& array, keyCode key) {
    if (key == keys::tab) {
        stepCell(array, 1);
    } else if (key == keys::right) {
        const std::string& text = currentCell(array).text;
        // At the end of the text the cursor goes on to the start of the next cell; at the start,
        // the left key goes to the end of the previous one.
        if (array.cursor == countOf(text)) {
            stepCell(array, 1);
            array.cursor = 0;
        } else {
            // Steps by whole characters, which may take several bytes.
            array.cursor += lengthAfter(text, array.cursor);
        }
    } else if (key == keys::left) {
        if (array.cursor == 0) {
            stepCell(array, -1);
            array.cursor = countOf(currentCell(array).text);
        } else {
            array.cursor -= lengthBefore(currentCell(array).text, array.cursor);
        }
    } else if (key == keys::up && array.currentRow > 0) {
        goToCellEnd(array, array.currentRow - 1, array.currentColumn);
    } else if (key == keys::down && array.currentRow < array.rows - 1) {
        goToCellEnd(array, array.currentRow + 1, array.currentColumn);
    }
}

void editByKey(std::string& text, int& cursor, keyCode key) {
    if (key == keys::del) {
        text.erase(cursor, lengthAfter(text, cursor));
    } else if (key == keys::backspace && cursor > 0) {
        const int length = lengthBefore(text, cursor);
        // Moved back first, because the erased character begins at the new cursor.
        cursor -= length;
        text.erase(cursor, length);
    } else if (isTextKey(key)) {
        text.insert(cursor++, 1, static_cast<char>(key));
    }
}

// The table must not be empty. A cell that is not editable still lets the cursor move through it
// and out of it.
void handleKey(cellArrayDef& array, keyCode key) {
    keepCursorInText(array);
    if (arrayCellDef& cell = currentCell(array); cell.editable) {
        editByKey(cell.text, array.cursor, key);
    }
    moveByKey(array, key);
}

void handleClick(arrayObjDef& object, int x, int y) {
    const std::optional<int> column = columnAxis(object).indexAt(x);
    const std::optional<int> row = rowAxis(object).indexAt(y);
    if (!column || !row) {
        return;
    }
    // The first click makes a cell current and the next one calls its `edit`. Cell 0, 0 is current
    // from the start, so there the very first click does.
    if (*column == object.array.currentColumn && *row == object.array.currentRow) {
        currentCell(object.array).edit(object, *column, *row);
    } else {
        goToCellEnd(object.array, *row, *column);
    }
}

/// Tells whether the event moved a bar.
bool handleScroll(arrayObjDef& object, const eventDef& event) {
    for (scrollObjDef& bar : scrollBars(object)) {
        // Refers to the table's own position, since the bar is a temporary copy.
        int& position = bar.direction == orientation::vertical ? object.array.verticalPosition
                                                               : object.array.horizontalPosition;
        if (inset(bar.head, -1).contains(event.x, event.y)) {
            scrollEvent(bar, event);
        }
        if (bar.position != position) {
            position = bar.position;
            return true;
        }
    }
    return false;
}

} // namespace

cellArrayDef makeArray(int rows, int columns, int cellWidth, int cellHeight, const cellEditFunc& edit) {
    // Every cell gets its own copy of `edit`. The cast comes before the product, so that is
    // computed as `std::size_t`.
    return {.columns = columns,
            .rows = rows,
            .cellWidth = cellWidth,
            .cellHeight = cellHeight,
            .cells = std::vector<arrayCellDef>(static_cast<std::size_t>(rows) * columns, {.edit = edit})};
}

void drawArray(arrayObjDef& object) {
    cellArrayDef& array = object.array;
    // Has to come before the cells, as the text up to the cursor is measured there.
    keepCursorInText(array);
    sunkenFrame(object.head);
    for (scrollObjDef& bar : scrollBars(object)) {
        scrollDraw(bar);
    }
    const cellAxisDef columns = columnAxis(object);
    const cellAxisDef rows = rowAxis(object);
    for (const int row : rows.visible()) {
        for (const int column : columns.visible()) {
            const bool current = row == array.currentRow && column == array.currentColumn;
            // Each cell has its own clip, which keeps scrolled cells off the fixed ones and out of
            // the frame and the bars.
            setClipRectangle(columns.clipStart(column), rows.clipStart(row), columns.clipEnd(column),
                             rows.clipEnd(row));
            drawCell(array.cell(row, column),
                     {.y = rows.edgeOf(row),
                      .x = columns.edgeOf(column),
                      .width = array.cellWidth,
                      .height = array.cellHeight},
                     current ? std::optional(array.cursor) : std::nullopt);
        }
    }
    endClip();
}

// Answers `proceed` in every case, so a table never ends the loop, whatever its `edit` returns. A
// release over a bar that did not move reaches the click handling but finds no cell there, as the
// axes stop short of the room for the bars.
loopAction arrayEvent(arrayObjDef& object, const eventDef& event) {
    if (handleScroll(object, event)) {
        objDraw(object);
    } else if (event.type == eventType::key && !object.array.cells.empty()) {
        handleKey(object.array, event.key);
        objDraw(object);
    } else if (event.type == eventType::release) {
        handleClick(object, event.x, event.y);
        objDraw(object);
    }
    return loopAction::proceed;
}

} // namespace vandrel
