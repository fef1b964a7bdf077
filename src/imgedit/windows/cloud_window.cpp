/*
 * Puts up a modal dialog for the size, two levels and two sky colours, and makes the picture after
 * Ok. The controls that hold values live in the file-level cloudWin and outlast the call, while
 * the group frames and buttons are built anew at each opening. The bars and colour buttons write
 * into cloudWin through their callbacks. chosenClouds reads it back twice: for the size check
 * behind Ok, and again for the generator once the dialog has ended.
 */
#include "imgedit/windows/cloud_window.h"

#include "base/core/clock.h"
#include "base/core/numbers.h"
#include "gui/dialogs/color_dialogs.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/gradient.h"
#include "gui/widgets/scroll_bar.h"
#include "imgedit/generators/clouds.h"
#include "imgedit/windows/controls.h"

namespace vandrel {
namespace {

constexpr cloudsDef defaults;

// The line is made inactive because its number is written by the callback of the bar below it.
inputObjDef levelLine(const char* label, int y, int level) {
    return displayOnly(labelledInput(label, 160, y, inputLine(250, y - 3, 70, numberText(level))));
}

scrollObjDef levelBar(int y, int position, callbackFunc<> moved) {
    return {.head = {.y = y, .x = 160, .width = 160, .height = scrollBarThickness},
            .direction = orientation::horizontal,
            .position = position,
            .callback = std::move(moved)};
}

/// The objects that keep their values from one opening to the next.
struct cloudWinDef {
    inputObjDef width = fieldUnder("Width :", 10, 20, 20, 90, numberText(defaults.width));
    inputObjDef height = fieldUnder("Height :", 10, 80, 20, 90, numberText(defaults.height));
    // Intensity is the base level turned round: a baseLevel of 55 reads as 200, and chosenClouds
    // subtracts from 255 again.
    inputObjDef intensity = levelLine("Intensity :", 35, 255 - defaults.baseLevel);
    // The callback holds this, so it is tied to the one cloudWin object; a copy of the struct
    // would still write to the original. It multiplies before dividing, as position / scrollRange
    // in integers would be 0 for every position below the end. The starting position is not
    // computed from the default level, so the two are to be changed together.
    scrollObjDef intensityBar =
        levelBar(65, 500, [this] { intensity.setInt(intensityBar.position * 255 / scrollRange); });
    inputObjDef smoothness = levelLine("Smoothness :", 95, defaults.roughness);
    // The square gives the low values more of the bar's length: half way along is a quarter of
    // 255, shown as 63, and the far end is 255.
    scrollObjDef smoothnessBar = levelBar(125, 300, [this] {
        const int position = smoothnessBar.position;
        smoothness.setInt(position * position * 255 / (scrollRange * scrollRange));
    });
    ditherRgbDef sky{.head = {.y = 30, .x = 360, .width = 30, .height = 110},
                     .first = defaults.topColor,
                     .second = defaults.bottomColor};
} cloudWin;

// The callback keeps a reference to the colour, so `color` must outlive the button, as the members
// of cloudWin do.
buttonObjDef skyColorButton(int y, rgbValue& color) {
    const auto choose = [&color] {
        color = askRgb(color);
        objDraw(cloudWin.sky);
    };
    return {.head = buttonPlace(400, y, 80), .label = "<- Color", .callback = choose};
}

// A side of zero or less falls back to its default. The levels fit a byte as long as the lines
// hold 0 to 255, which is what the bars write for positions from 0 to scrollRange.
cloudsDef chosenClouds() {
    return {.width = positiveOr(cloudWin.width.intValue(), defaults.width),
            .height = positiveOr(cloudWin.height.intValue(), defaults.height),
            .baseLevel = static_cast<std::uint8_t>(255 - cloudWin.intensity.intValue()),
            .roughness = static_cast<std::uint8_t>(cloudWin.smoothness.intValue()),
            .bottomColor = cloudWin.sky.second,
            .topColor = cloudWin.sky.first};
}

} // namespace

rasterPtr cloudWinOpen() {
    bool accepted = false;
    groupObjDef parameters{.head = {.y = 20, .x = 150, .width = 190, .height = 130}, .label = "Parameters"};
    groupObjDef background{.head = {.y = 20, .x = 350, .width = 140, .height = 130}, .label = "Background"};
    std::array buttons = {skyColorButton(30, cloudWin.sky.first), skyColorButton(120, cloudWin.sky.second),
                          okButton(buttonPlace(55, 165), accepted,
                                   [] {
                                       // Checks the size after the fallback to the defaults, so
                                       // the size accepted here is the one that is made.
                                       const cloudsDef clouds = chosenClouds();
                                       return imageSizeAccepted("Cloud Parameters", clouds.width,
                                                                clouds.height);
                                   }),
                          cancelButton(buttonPlace(170, 165))};

    graphWinDef window;
    addObjects(window, parameters, background, cloudWin.width, cloudWin.height, cloudWin.intensity,
               cloudWin.intensityBar, cloudWin.smoothness, cloudWin.smoothnessBar, cloudWin.sky);
    addEach(window, buttons);
    runDialog(window, "Cloud Parameters", 500, 200);
    return accepted ? makeCloudedSky(chosenClouds(), clockSeed()) : nullptr;
}

} // namespace vandrel
