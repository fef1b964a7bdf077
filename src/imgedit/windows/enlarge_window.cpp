/*
 * Asks in a modal dialog for a new size and for the place of the old picture in it. The size
 * fields start from the caller's size at each opening, while the chosen place is kept in
 * lastAnchor. Ok checks the typed size before it lets the dialog end.
 */
#include "imgedit/windows/enlarge_window.h"

#include "base/core/numbers.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/icons/arrows.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/tool_group.h"
#include "imgedit/windows/controls.h"

namespace vandrel {
namespace {

// Places count row by row from 0, so the middle one is 1 * 3 + 1 = 4.
constexpr int centreAnchor = 4;
int lastAnchor = centreAnchor;

toolGrpObjDef anchorGrid() {
    toolGrpObjDef grid{.head = {.y = 50, .x = 180, .width = 62, .height = 62},
                       .horizontalGap = 2,
                       .verticalGap = 2,
                       .selected = lastAnchor};
    // The order of the icons is the numbering of the anchors, from ul_arrow at 0 to dr_arrow at 8,
    // with no_arrow in the middle at 4.
    for (const iconDef* icon : {&ul_arrow, &up_arrow, &ur_arrow, &le_arrow, &no_arrow, &ri_arrow, &dl_arrow,
                                &do_arrow, &dr_arrow}) {
        grid.tools.push_back({.width = 18, .height = 18, .icon = *iconRaster(*icon)});
    }
    return grid;
}

} // namespace

std::optional<enlargementDef> openPosWindow(sizeDef size) {
    bool accepted = false;
    inputObjDef width = fieldUnder("Width :", 10, 10, 20, 150, numberText(size.width));
    inputObjDef height = fieldUnder("Height :", 10, 70, 20, 150, numberText(size.height));
    // Reads the fields at each call, so it serves both the check while the window is open and the
    // result afterwards.
    const auto typedSize = [&] {
        return sizeDef{positiveOr(width.intValue(), size.width), positiveOr(height.intValue(), size.height)};
    };
    buttonObjDef ok = okButton(buttonPlace(20, 150), accepted, [&] {
        // Takes the larger value side by side: going from 100 x 50 to 80 x 200 checks 100 x 200.
        return imageSizeAccepted("Enlarge", std::max(size.width, typedSize().width),
                                 std::max(size.height, typedSize().height));
    });
    buttonObjDef cancel = cancelButton(buttonPlace(100, 150));
    promptObjDef prompt = promptAt(180, 30, "Position :");
    toolGrpObjDef anchors = anchorGrid();

    graphWinDef window;
    addObjects(window, ok, cancel, width, height, prompt, anchors);
    runDialog(window, "Enlarge", 260, 180);
    // Kept after Cancel too, as this comes before the test of `accepted`.
    lastAnchor = anchors.selected;
    if (!accepted) {
        return std::nullopt;
    }
    return enlargementDef{.size = typedSize(), .anchor = anchors.selected};
}

} // namespace vandrel
