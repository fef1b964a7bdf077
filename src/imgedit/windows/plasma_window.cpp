/*
 * Asks for a size and a ramp in a modal dialog and makes a plasma from them after Ok. The controls
 * are all local, so each opening starts again from 100 x 100 and a fresh ramp.
 */
#include "imgedit/windows/plasma_window.h"

#include "base/core/clock.h"
#include "base/core/numbers.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/toolkit/modal_dialog.h"
#include "imgedit/generators/plasma.h"
#include "imgedit/windows/controls.h"

namespace vandrel {

rasterPtr plasmaWinEdit() {
    constexpr int defaultSide = 100;
    bool accepted = false;
    inputObjDef width = labelledInput("width :", 10, 20, inputLine(80, 16, 70, numberText(defaultSide)));
    inputObjDef height = labelledInput("Height :", 10, 60, inputLine(80, 56, 70, numberText(defaultSide)));
    // Turns a side of zero or less into 100. Ok and the generator both go through it, so the size
    // checked is the size made.
    const auto side = [](const inputObjDef& field) { return positiveOr(field.intValue(), defaultSide); };
    // The preview is 30 pixels high and ends at y = 130, just above its Edit button at 140.
    rampChooserDef chooser({15, 100}, {108, 140});
    buttonObjDef ok = okButton(buttonPlace(10, 190), accepted,
                               [&] { return imageSizeAccepted("Create Plasma", side(width), side(height)); });
    buttonObjDef cancel = cancelButton(buttonPlace(100, 190));

    graphWinDef window;
    addObjects(window, width, height, chooser.preview, chooser.edit, ok, cancel);
    runDialog(window, "Create Plasma", 290, 220);
    if (!accepted) {
        return nullptr;
    }
    return makePlasma(side(width), side(height), paletteObjToPalette(chooser.ramp), clockSeed());
}

} // namespace vandrel
