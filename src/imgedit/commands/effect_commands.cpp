/*
 * Provides the effect menu, a table of labels and functions that work on the editor. The explosion
 * and fire windows are given a function that takes the finished picture, and the cloud and plasma
 * windows return theirs. The other commands ask for numbers first and then compute. Lens flare
 * alone draws into the present picture; the rest replace it.
 */
#include "imgedit/commands/effect_commands.h"

#include "base/effects/lens_flare.h"
#include "base/effects/noise.h"
#include "gui/dialogs/progress_window.h"
#include "gui/dialogs/prompts.h"
#include "imgedit/generators/night_sky.h"
#include "imgedit/windows/cloud_window.h"
#include "imgedit/windows/explosion_window.h"
#include "imgedit/windows/fire_window.h"
#include "imgedit/windows/plasma_window.h"

namespace vandrel {
namespace {

void explodeCallback(imgeditDef& editor) {
    // `std::ref` makes the bound function work on this editor, as `bind_front` would otherwise
    // store a copy. The editor must therefore outlive every use of the function.
    explWinOpen(std::bind_front(changeRaster, std::ref(editor)));
}

void fireCallback(imgeditDef& editor) {
    fireWinOpen(std::bind_front(changeRaster, std::ref(editor)));
}

void cloudCallback(imgeditDef& editor) {
    // Null passes through `changeRaster` without effect, so no test is needed here.
    changeRaster(editor, cloudWinOpen());
}

void plasmaCallback(imgeditDef& editor) {
    changeRaster(editor, plasmaWinEdit());
}

void lensFlareCallback(imgeditDef& editor) {
    rasterDef& picture = editor.picture();
    // The answers are bound by position, so the names must stay in the order of the prompts.
    const auto [x, y, size, intensity] = askInts("Explode parameters", {{"Center x :", picture.width / 2},
                                                                        {"Center y :", picture.height / 2},
                                                                        {"Size :", 100},
                                                                        {"Intensity :", 100}});
    // Only the intensity is limited: 150 becomes 100, while the centre and size go on as typed.
    // The picture is altered in place, so the widget needs a refresh but no new raster, and the
    // file name stays.
    lensFlareRaster(picture, x, y, size, std::clamp(intensity, 0, 100));
    drawRasterRefresh(editor.widget);
}

void nightSkyCallback(imgeditDef& editor) {
    constexpr nightSkyDef defaults;
    const auto [width, height, stars, lenses, lensSize] =
        askInts("Night Sky parameters", {{"width :", defaults.width},
                                         {"height :", defaults.height},
                                         {"nb Stars :", defaults.starCount},
                                         {"nb lens :", defaults.lensCount},
                                         {"Lens size :", defaults.lensSize}});
    // Some tenths of a second of flares.
    constexpr std::int64_t worthAWindow = 1 << 22;
    const nightSkyDef sky{
        .width = width, .height = height, .starCount = stars, .lensCount = lenses, .lensSize = lensSize};
    // The size is checked before the costly work, with sides below 1 counted as 1. The sky itself
    // still gets the numbers as typed.
    if (imageSizeAccepted("Night Sky", std::max(width, 1), std::max(height, 1))) {
        progressWindow progress("Night Sky", worthAWindow);
        // The bound function holds a pointer to `progress`, which must live until the sky is
        // finished. The block ends only after that.
        showRaster(editor,
                   createNightSky(sky, clockSeed(), std::bind_front(&progressWindow::update, &progress)));
    }
}

void smoothRandomCallback(imgeditDef& editor) {
    constexpr int minSide = 4; // One pixel for each of the fewest knots.
    const auto [width, height, count] =
        askInts("random parameters parameters", {{"width :", 100}, {"height :", 100}, {"nb :", 1}});
    // A typed 0 becomes 4, and the size check sees the raised sides, which are the ones used.
    const int sideX = std::max(width, minSide);
    const int sideY = std::max(height, minSide);
    if (imageSizeAccepted("Height field", sideX, sideY)) {
        showRaster(editor, smoothRandomRaster(sideX, sideY, count));
    }
}

// An entry without a function, such as the first, does nothing when chosen.
constexpr editorCommandDef commands[] = {
    {"Thunder"},
    {"Explode ...", explodeCallback},
    {"Fire ...", fireCallback},
    {"Clouds ...", cloudCallback},
    {"Lens Flare ...", lensFlareCallback},
    {"Plasma ...", plasmaCallback},
    {"Night Sky ...", nightSkyCallback},
    {"Height field ...", smoothRandomCallback},
};

} // namespace

editorCommands effectCommands() {
    // The span refers to a table with static lifetime, so callers may keep it.
    return commands;
}

} // namespace vandrel
