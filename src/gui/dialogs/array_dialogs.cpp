/*
 * Builds two modal dialogs around a cell array: one shows the whole array with Ok and Cancel, the
 * other edits the borders, colours and alignment of a single cell. Both lay out their objects on
 * the stack, run the dialog and return once it has closed. The controls of the cell editor write
 * straight into the cell through references, so the cell must stay in place until then.
 */
#include "gui/dialogs/array_dialogs.h"

#include "gui/dialogs/color_dialogs.h"
#include "gui/icons/arrows.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/button.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/paint.h"
#include "gui/widgets/scroll_bar.h"

#include <array>

namespace vandrel {

namespace {

/// What the Ok row, the window's frame and the desktop's panels take of the screen's height.
constexpr int reservedHeight = 160;

constexpr graphObjDef borderBox{.y = 20, .x = 5, .width = 50, .height = 70};

struct borderSideDef {
    int border = 0;
    graphObjDef zone;   ///< Where a press toggles it, relative to the box.
    graphObjDef line;   ///< Its double line.
    int outerShift = 0; ///< Where in that the outer line lies.
};

// The sides are 6 thick, so this is 44 and the next is 64. The zone on the right starts at 44 and
// ends at the box's width of 50.
constexpr int across = borderBox.width - 6;
constexpr int down = borderBox.height - 6;
constexpr borderSideDef borderSides[] = {
    {cellBorder::top,
     {.y = 0, .x = 3, .width = across, .height = 6},
     {.y = 3, .x = 3, .width = across, .height = 1},
     0},
    {cellBorder::right,
     {.y = 3, .x = across, .width = 6, .height = down},
     {.y = 3, .x = across + 2, .width = 1, .height = down},
     1},
    {cellBorder::bottom,
     {.y = down, .x = 3, .width = across, .height = 6},
     {.y = down + 2, .x = 3, .width = across, .height = 1},
     1},
    {cellBorder::left,
     {.y = 3, .x = 0, .width = 6, .height = down},
     {.y = 3, .x = 3, .width = 1, .height = down},
     0},
};

// Paints a set side as a black double line and an unset one as a single line in the face colour.
// The white fill comes first, to wipe the second line of a side that has just been unset.
void drawBorder(int borders) {
    fillBox(borderBox, colors::white);
    for (const borderSideDef& side : borderSides) {
        graphObjDef line = side.line;
        line.x += borderBox.x;
        line.y += borderBox.y;
        const bool set = (borders & side.border) != 0;
        if (!set) {
            // An extent of 1 covers two pixels and 0 covers one. The right side starts at 46 in
            // the box, so its double line takes 46 and 47; unset, the shift of 1 leaves only 47,
            // as far from the edge as the 3 on the left.
            const bool upright = line.width == 1;
            (upright ? line.x : line.y) += side.outerShift;
            (upright ? line.width : line.height) = 0;
        }
        fillBox(line, set ? colors::black : faceColor);
    }
}

void toggleBorders(int& borders, const eventDef& event) {
    for (const borderSideDef& side : borderSides) {
        // The zones overlap at the corners, and the loop goes on after a hit: a press at 4, 4 in
        // the box toggles both the top and the left side.
        if (event.type == eventType::press &&
            side.zone.contains(event.x - borderBox.x, event.y - borderBox.y)) {
            borders ^= side.border;
            drawBorder(borders);
        }
    }
}

graphObjDef smallButtonHead(int x, int y) {
    return {.y = y, .x = x, .width = 20, .height = 20};
}

// Adds four buttons in a row, 25 apart: three fixed colours and one that asks. Each callback keeps
// a reference to the target, which must outlive the buttons.
void addColorButtons(std::vector<buttonObjDef>& buttons, int y, colorIndex& target) {
    const auto preset = [&](int x, rgbValue shown, colorIndex color) {
        buttons.push_back({.head = smallButtonHead(x, y),
                           .icon = swatchIcon(14, 14, shown),
                           .callback = [&target, color] { target = color; }});
    };
    preset(195, 0x000000, colors::black);
    preset(220, 0x8F8F8F, colors::lightGrey);
    preset(245, 0xFFFFFF, colors::white);
    buttons.push_back({.head = smallButtonHead(270, y), .label = "X", .callback = [&target] {
                           target = askColor(target);
                       }});
}

// Lays the four arrows out as a cross around 90, 40. They share one target, so the last one
// pressed decides.
void addAlignmentButtons(std::vector<buttonObjDef>& buttons, cellAlignment& target) {
    const auto arrow = [&](int x, int y, const iconDef& icon, cellAlignment alignment) {
        buttons.push_back({.head = smallButtonHead(x, y),
                           .icon = *iconRaster(icon),
                           .callback = [&target, alignment] { target = alignment; }});
    };
    arrow(110, 40, ri_arrow, cellAlignment::right);
    arrow(90, 20, up_arrow, cellAlignment::top);
    arrow(70, 40, le_arrow, cellAlignment::left);
    arrow(90, 60, do_arrow, cellAlignment::bottom);
}

} // namespace

// Clears the array's cursor and scroll state, then shows it. The array is moved into the table and
// back, so it returns with whatever was changed there, whichever button closed the dialog; the
// result tells which it was.
bool askArray(const std::string& title, int width, int height, cellArrayDef& array) {
    array.verticalPosition = array.horizontalPosition = noScrollBar;
    array.currentColumn = array.currentRow = array.cursor = 0;
    // On a screen 768 high, at most 608 are left for the table. A taller one is cut to that and
    // widened to make room for the scroll bar, which the position 0 switches on.
    if (const int tallest = screenHeight() - reservedHeight; height > tallest) {
        height = tallest;
        width += scrollBarThickness + 3;
        array.verticalPosition = 0;
    }
    const int windowWidth = std::max({width + 10, 130, titledWidth(title)});
    // Two buttons of 50 leave three equal gaps. The smallest window, 130 wide, gets gaps of 10,
    // with Ok at 10 and Cancel at 70.
    const int gap = (windowWidth - 100) / 3;
    bool accepted = false;
    buttonObjDef ok = okButton({.y = height + 30, .x = gap, .width = 50, .height = buttonHeight}, accepted);
    buttonObjDef cancel =
        cancelButton({.y = height + 30, .x = 50 + 2 * gap, .width = 50, .height = buttonHeight});
    arrayObjDef table{.head = {.y = 5, .x = (windowWidth - width) / 2, .width = width, .height = height},
                      .array = std::move(array)};

    graphWinDef window;
    addObjects(window, ok, cancel, table);
    runDialog(window, title, windowWidth, height + 60);
    array = std::move(table.array);
    return accepted;
}

void openCellArrayEdit(arrayObjDef& object, int column, int row) {
    // The row comes first here, but the column comes first in this function's own parameters.
    arrayCellDef& cell = object.array.cell(row, column);
    promptObjDef prompt = promptAt(5, 5, "Border :");
    userObjDef borders{.head = borderBox,
                       .draw = [&] { drawBorder(cell.borders); },
                       .event = [&](const eventDef& event) { toggleBorders(cell.borders, event); }};
    std::array<groupObjDef, 3> groups = {{
        {.head = {.y = 10, .x = 190, .width = 105, .height = 40}, .label = "Background"},
        {.head = {.y = 60, .x = 190, .width = 105, .height = 40}, .label = "Foreground"},
        {.head = {.y = 10, .x = 65, .width = 70, .height = 75}, .label = "Text"},
    }};
    // A vector, unlike the groups, since the helpers below append to it. Appending can move the
    // buttons in memory, so the window is given them only after the last one is in.
    std::vector buttons = {closeButton({.y = 120, .x = 20, .width = 50, .height = buttonHeight}, "Ok"),
                           cancelButton({.y = 120, .x = 90, .width = 50, .height = buttonHeight})};
    addColorButtons(buttons, 20, cell.backgroundColor);
    addColorButtons(buttons, 70, cell.textColor);
    addAlignmentButtons(buttons, cell.alignment);

    graphWinDef window;
    addObjects(window, prompt, borders);
    addEach(window, groups);
    addEach(window, buttons);
    runDialog(window, "Cell Edit", 300, 150);
}

} // namespace vandrel
