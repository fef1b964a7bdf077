/*
 * Runs a modal window that lights a fire and steps through it, giving each frame to the caller
 * while the window is still open. That is why there is no accepted flag and no result. The fields
 * and the flames share the file-level fireWin and outlast the window. A click on New goes through
 * lightFire to typedParams and initFire, and a click on > takes the next frame from the stored
 * flames.
 */
#include "imgedit/windows/fire_window.h"

#include "base/core/clock.h"
#include "base/core/limits.h"
#include "base/core/numbers.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/toolkit/modal_dialog.h"
#include "imgedit/generators/fire.h"

namespace vandrel {
namespace {

constexpr fireParamsDef defaults;

inputObjDef numberField(const char* label, int x, int y, int value) {
    return fieldUnder(label, x, y, 20, 70, numberText(value));
}

/// What is kept from one opening to the next.
struct fireWinDef {
    inputObjDef decay = numberField("Decay :", 25, 20, defaults.decay);
    inputObjDef smooth = numberField("Smooth :", 150, 20, defaults.smooth);
    inputObjDef moreFire = numberField("More Fire :", 25, 80, defaults.moreFire);
    inputObjDef fireIncrement = numberField("Fire Inc :", 150, 80, defaults.fireIncrement);
    inputObjDef width = numberField("Width :", 25, 165, defaults.width);
    inputObjDef height = numberField("Height :", 150, 165, defaults.height);
    inputObjDef frameCount = fieldUnder("Nb Frames :", 100, 230, 20, 70);
    fireDef flames;
} fireWin;

// Read for New and not for >, so edited numbers have no effect on the next frame of a fire that is
// already lit.
fireParamsDef typedParams() {
    return {.width = fireWin.width.intValue(),
            .height = fireWin.height.intValue(),
            .decay = fireWin.decay.intValue(),
            .smooth = fireWin.smooth.intValue(),
            .moreFire = fireWin.moreFire.intValue(),
            .fireIncrement = fireWin.fireIncrement.intValue()};
}

void lightFire(const frameFunc& showFrame) {
    // Held in one copy, so that a refusal is worded for the same numbers that initFire was given.
    const fireParamsDef params = typedParams();
    // A null frame means that the size was refused, and `showFrame` is then not called. The
    // warning uses the raised sides: a typed 0 x 9000 is explained as 1 x 9000.
    if (rasterPtr frame = initFire(fireWin.flames, params, clockSeed())) {
        showFrame(std::move(frame));
    } else {
        // Only a size that is too large is refused; small sides are raised.
        warnRefused("Fire Create", "No fire of this size is lit.",
                    imageSizeRefusal(std::max(params.width, 1), std::max(params.height, 1)));
    }
}

} // namespace

void fireWinOpen(const frameFunc& showFrame) {
    groupObjDef parameters{.head = {.y = 5, .x = 5, .width = 275, .height = 135}, .label = "Parameters"};
    groupObjDef size{.head = {.y = 155, .x = 5, .width = 275, .height = 65}, .label = "Size"};
    buttonObjDef buttons[] = {
        {.head = buttonPlace(15, 300), .label = "New", .callback = [&] { lightFire(showFrame); }},
        {.head = buttonPlace(125, 300), .label = "<<"},
        {.head = buttonPlace(205, 300),
         .label = ">",
         .callback = [&] { showFrame(nextFire(fireWin.flames)); }},
        closeButton(buttonPlace(15, 340), "Close"),
    };

    graphWinDef window;
    addObjects(window, parameters, size, fireWin.decay, fireWin.smooth, fireWin.moreFire,
               fireWin.fireIncrement, fireWin.width, fireWin.height, fireWin.frameCount);
    addEach(window, buttons);
    // Returns once the window is closed, so the callbacks' references to `showFrame` hold for as
    // long as they can be clicked.
    runDialog(window, "Fire Create", 290, 375);
}

} // namespace vandrel
