/*
 * Splits the view area into a grid, puts the first views into its cells and takes the others out
 * of the window. The parameter panel is then refreshed, since a different view may now be the last
 * visible one.
 */
#include "modeler/main_window/view_layout.h"

#include "base/io/operation_log.h"
#include "modeler/main_window/view_parameters.h"

namespace vandrel {

void showViewLayout(win3dDef& window, const viewLayoutDef& layout) {
    constexpr int gap = 10;
    addModelerLogFile("display set to {}", layout.label);
    const graphObjDef area = viewArea();
    // The gaps are taken off before dividing: an area 1010 wide with two columns gives views of
    // 500, the second starting 510 to the right.
    const int width = (area.width - (layout.columns - 1) * gap) / layout.columns;
    const int height = (area.height - (layout.rows - 1) * gap) / layout.rows;
    window.visibleViewCount = layout.columns * layout.rows;
    for (int index = 0; index < countOf(window.views); ++index) {
        ed3dDrawDef& view = window.views[index];
        delObject(window.toolkitWindow, view);
        if (index < window.visibleViewCount) {
            // Views fill the grid row by row. With two columns, index 3 lands in row 1, column 1.
            view.head = {.y = area.y + index / layout.columns * (height + gap),
                         .x = area.x + index % layout.columns * (width + gap),
                         .width = width,
                         .height = height,
                         .resizeFlags = follows::all};
            addObject(window.toolkitWindow, view);
            reziseObject(window.toolkitWindow, view);
        }
    }
    modelerUpdateViewParameters(window);
    mainRedraw(window.toolkitWindow.id);
}

} // namespace vandrel
