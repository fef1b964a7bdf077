/*
 * Changes a raster in place, either to grey by typed weights or to the colours of a ramp. The ramp
 * dialog has four toggles whose callbacks keep at most one of them on; their states are read once,
 * after Ok. Each pixel's chosen channel then becomes an index into the ramp's table, and the Gray
 * choice runs the weight prompt first.
 */
#include "imgedit/windows/color_swap_window.h"

#include "base/effects/filters.h"
#include "gui/dialogs/prompts.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/radio.h"
#include "imgedit/windows/controls.h"

namespace vandrel {
namespace {

/// Unlike in a radio group, a second click leaves all of them off.
void makeExclusive(const std::vector<radioObjDef*>& toggles) {
    for (radioObjDef* toggle : toggles) {
        // The list is captured by value, so it may be a temporary, but the toggles it points to
        // must stay in place while the window is open.
        toggle->callback = [toggle, toggles] {
            for (radioObjDef* other : toggles) {
                // The clicked toggle keeps the state that the click gave it; the others go off.
                other->state = other->state && other == toggle;
                objDraw(*other);
            }
        };
    }
}

// `channelOf` must give an index within the table's 256 colours.
void applyPaletteRaster(rasterDef& raster, int (*channelOf)(rgbValue), const colorTableDef& palette) {
    for (rgbValue& pixel : raster.pixels) {
        pixel = palette[channelOf(pixel)];
    }
}

} // namespace

void askMonochrome(rasterDef& raster) {
    // The answers are bound in the order of the prompts. The starting weights 1, 6 and 3 let green
    // count most.
    const auto [red, green, blue] =
        askInts("To monochrome", {{"Red Weight :", "01"}, {"Green Weight :", "06"}, {"Blue Weight :", "03"}});
    monochromeRaster(raster, red, green, blue);
}

void applyPaletteWin(rasterDef& raster) {
    bool accepted = false;
    groupObjDef frame{.head = {.y = 90, .x = 10, .width = 275, .height = 90}, .label = "Change based on"};
    rampChooserDef chooser({20, 10}, {110, 50});
    radioObjDef gray{.head = buttonPlace(110, 110), .label = "Gray", .state = true};
    radioObjDef red{.head = buttonPlace(20, 145), .label = "Red"};
    radioObjDef green{.head = buttonPlace(110, 145), .label = "Green"};
    radioObjDef blue{.head = buttonPlace(200, 145), .label = "Blue"};
    makeExclusive({&gray, &red, &green, &blue});
    buttonObjDef ok = okButton(buttonPlace(10, 210), accepted);
    buttonObjDef cancel = cancelButton(buttonPlace(100, 210));

    graphWinDef window;
    addObjects(window, frame, chooser.edit, chooser.preview, blue, green, red, gray, ok, cancel);
    runDialog(window, "Color Swap", 300, 240);
    if (!accepted) {
        return;
    }
    // Once the raster is grey its channels are alike, so the lookup below can read blue, which is
    // also the channel when no toggle is on.
    if (gray.state) {
        askMonochrome(raster);
    }
    applyPaletteRaster(raster,
                       red.state     ? redOf
                       : green.state ? greenOf
                                     : blueOf,
                       paletteObjToPalette(chooser.ramp));
}

} // namespace vandrel
