/*
 * Edits the joint type and the limits of one bone in a modal dialog. Each row ties a pair of
 * fields to the limits they were filled from, so one array serves to fill, show and write back.
 * The bone is left alone while the dialog runs and is written in full when it ends, however it was
 * closed.
 */
#include "modeler/animation/joint_dialog.h"

#include "base/core/numbers.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/button.h"
#include "gui/widgets/input.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/radio.h"

namespace vandrel {

namespace {

// `limits` is a reference into the bone, which must outlive the row.
struct limitsRowDef {
    limitsDef& limits;
    inputObjDef min;
    promptObjDef arrow;
    inputObjDef max;
};

// A row takes 60 pixels in the dialog: the label at `y`, and the fields 20 below it.
limitsRowDef limitsRow(std::string label, int y, limitsDef& limits) {
    return {.limits = limits,
            .min = labelledInput(std::move(label), 10, y, inputLine(10, y + 20, 100, numberText(limits.min))),
            .arrow = promptAt(120, y + 27, "->"),
            .max = inputLine(140, y + 20, 100, numberText(limits.max))};
}

radioObjDef typeRadio(std::string label, int y) {
    return {.head = {.y = y, .x = 10, .width = 150, .height = 20}, .label = std::move(label)};
}

} // namespace

void articulation3dWinOpen(bone3dDef& bone) {
    // The radios must stand in the order of jointKind, as their index is cast to and from it.
    radioGroup type({typeRadio("None", 10), typeRadio("Rotation", 40), typeRadio("Translation", 70)},
                    static_cast<int>(bone.jointType));
    std::array rows = {limitsRow("x Rotation :", 100, bone.angleLimits[0]),
                       limitsRow("y Rotation :", 160, bone.angleLimits[1]),
                       limitsRow("z Rotation :", 220, bone.angleLimits[2]),
                       limitsRow("z Translation :", 280, bone.slideLimits)};
    buttonObjDef ok = closeButton({.y = 360, .x = 10, .width = 70, .height = buttonHeight}, "Ok");

    graphWinDef window;
    addEach(window, type.radios);
    for (limitsRowDef& row : rows) {
        addObjects(window, row.min, row.arrow, row.max);
    }
    addObject(window, ok);
    runDialog(window, "Join Definition", 250, 390);

    const auto chosen = static_cast<jointKind>(type.selected());
    // An index that is neither rotation nor slide, such as one for no choice, becomes none.
    bone.jointType = chosen == jointKind::rotation || chosen == jointKind::slide ? chosen : jointKind::none;
    for (const limitsRowDef& row : rows) {
        // The row is const, but that does not reach through the reference, so this writes to the
        // bone.
        row.limits = {.min = row.min.floatValue(), .max = row.max.floatValue()};
    }
}

} // namespace vandrel
