/*
 * Lays out a modal window with a cropped picture and a column of two buttons, sizing it from the
 * part of the raster that fits the screen. Saving works on the caller's raster and not on the
 * crop.
 */
#include "toolwindows/ray_tracing/raster_window.h"

#include "base/image/raster_ops.h"
#include "base/image_files/image_files.h"
#include "gui/dialogs/file_selector.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/button.h"
#include "gui/widgets/labels.h"
#include "toolwindows/ray_tracing/fit_to_screen.h"

namespace vandrel {
namespace {

constexpr sizeDef surround = {110, 20};
constexpr int smallestHeight = 70;

void askToSave(const rasterDef& raster) {
    const std::optional<std::string> name = askFile("*.tga");
    if (fileReasonDef why; name && !saveRaster(raster, *name, &why)) {
        warnFileFailed("Save Raster", "Saving failed", *name, why);
    }
}

} // namespace

void rstWinOpen(const rasterDef& raster) {
    const sizeDef shown = fitToScreen(raster, surround);
    // A raster 20 pixels high would give 40, which is raised to 70 so that Ok, at 30 above the
    // bottom, still starts below the top of the save button.
    const int height = std::max(shown.height + surround.height, smallestHeight);
    imageObjDef image = {.head = {.y = 10, .x = 100, .width = shown.width, .height = shown.height},
                         .raster = std::move(*subRaster(raster, 0, 0, shown.width, shown.height))};
    // Capturing by reference is enough, because the dialog ends before this function returns.
    buttonObjDef save = {.head = {.y = 10, .x = 10, .width = 70, .height = buttonHeight},
                         .label = "Save ...",
                         .callback = [&] { askToSave(raster); }};
    buttonObjDef ok = closeButton({.y = height - 30, .x = 10, .width = 70, .height = buttonHeight}, "Ok");

    graphWinDef window;
    addObjects(window, image, save, ok);
    runDialog(window, "Raster", shown.width + surround.width, height);
}

} // namespace vandrel
