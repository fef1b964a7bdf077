/*
 * Runs a window that starts an explosion and steps through it, handing each frame to the caller at
 * once instead of returning a result. The fields and the explosion itself live in the file-level
 * explWin, so closing the window does not end the explosion. New reads the fields and starts over;
 * Next works from the stored explosion alone.
 */
#include "imgedit/windows/explosion_window.h"

#include "base/core/clock.h"
#include "base/core/numbers.h"
#include "gui/toolkit/graph_win.h"
#include "imgedit/generators/explosion.h"

namespace vandrel {
namespace {

constexpr explodeParamsDef defaults;

inputObjDef attributeField(const char* label, int x, int y, int value) {
    return fieldUnder(label, x, y, 15, 70, numberText(value));
}

/// What is kept from one opening to the next.
struct explWinDef {
    inputObjDef particleCount = attributeField("Nb part. :", 15, 25, defaults.particleCount);
    inputObjDef density = attributeField("Density :", 15, 70, defaults.density);
    inputObjDef blurPasses = attributeField("Nb blur :", 135, 25, defaults.blurPasses);
    inputObjDef size = attributeField("Size :", 135, 70, defaults.size);
    inputObjDef frameCount = fieldUnder("Nb Frame :", 43, 180, 15, 60, numberText(defaults.frameCount));
    // Empty until the first frame is shown; `show` then writes the number here.
    inputObjDef currentFrame = displayOnly(fieldUnder("Cur. Frame :", 146, 180, 15, 60));
    explodeDef explosion;
} explWin;

// Called at each click on New, so numbers typed while an explosion is running wait for the next
// one.
explodeParamsDef typedParams() {
    return {.particleCount = explWin.particleCount.intValue(),
            .frameCount = explWin.frameCount.intValue(),
            .size = explWin.size.intValue(),
            .blurPasses = explWin.blurPasses.intValue(),
            .density = explWin.density.intValue()};
}

} // namespace

void explWinOpen(const frameFunc& showFrame) {
    // The frame has been made by the time this runs, so currentFrame already belongs to it. A null
    // frame is passed on as well, which frameFunc allows for.
    const auto show = [&](rasterPtr frame) {
        showFrame(std::move(frame));
        explWin.currentFrame.setInt(explWin.explosion.currentFrame);
    };
    groupObjDef attributes{.head = {.y = 10, .x = 5, .width = 240, .height = 150}, .label = "Attributes"};
    buttonObjDef buttons[] = {
        {.head = buttonPlace(11, 260),
         .label = "New",
         .callback = [&] { show(initExplode(explWin.explosion, typedParams(), clockSeed())); }},
        {.head = buttonPlace(90, 260),
         .label = "Next",
         .callback = [&] { show(nextExplode(explWin.explosion)); }},
        cancelButton(buttonPlace(170, 260)),
    };

    graphWinDef window;
    addObjects(window, attributes, explWin.particleCount, explWin.density, explWin.blurPasses, explWin.size,
               explWin.frameCount, explWin.currentFrame);
    addEach(window, buttons);
    addWindow(window, placement::right, placement::centre, "Create Explosions", 250, 300);
    // Blocks while the user works. The button callbacks refer to `show` and `showFrame`, so the
    // window has to be removed before this function returns.
    mainBlockLoop();
    rmWindow(window.id);
}

} // namespace vandrel
