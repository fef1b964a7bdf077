#pragma once

#include "base/image/color.h"
#include "gui/toolkit/graph_obj.h"

#include <string>
#include <vector>

namespace vandrel {

/// The edges of a cell that are drawn black; combined with |.
namespace cellBorder {
constexpr int top = 1;
constexpr int right = 2;
constexpr int bottom = 4;
constexpr int left = 8;
constexpr int all = top | right | bottom | left;
} // namespace cellBorder

enum class cellAlignment { right, top, left, bottom, centre };

struct arrayObjDef;

/// Called when the user clicks the current cell again.
using cellEditFunc = callbackFunc<arrayObjDef&, int /*column*/, int /*row*/>;

struct arrayCellDef {
    std::string text;
    colorIndex textColor = colors::black;
    colorIndex backgroundColor = colors::white;
    bool editable = true;
    int borders = cellBorder::all;
    cellAlignment alignment = cellAlignment::centre;
    cellEditFunc edit;
};

constexpr int noScrollBar = -1;

/// A table of texts, row by row.
struct cellArrayDef {
    int columns = 0;
    int rows = 0;
    int cellWidth = 1;
    int cellHeight = 1;
    int verticalPosition = 0; ///< In thousandths, or `noScrollBar`.
    int horizontalPosition = 0;
    int currentColumn = 0;
    int currentRow = 0;
    int cursor = 0;
    bool fixedFirstRow = false; ///< It stays in place while the others scroll.
    bool fixedFirstColumn = false;
    std::vector<arrayCellDef> cells;

    arrayCellDef& cell(int row, int column) { return cells[row * columns + column]; }
    [[nodiscard]] const arrayCellDef& cell(int row, int column) const {
        return cells[row * columns + column];
    }
};

[[nodiscard]] cellArrayDef makeArray(int rows, int columns, int cellWidth, int cellHeight,
                                     const cellEditFunc& edit = {});

/// Shows a table and lets the user edit it.
struct arrayObjDef {
    graphObjDef head;
    cellArrayDef array;
};

void drawArray(arrayObjDef& object);
loopAction arrayEvent(arrayObjDef& object, const eventDef& event);

template <>
inline constexpr objectKindDef<arrayObjDef> objectKind<arrayObjDef> = {drawArray, arrayEvent};

} // namespace vandrel
