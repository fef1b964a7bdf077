/*
 * Shows the settings of one view in a modal window and writes them back. The widgets are locals
 * filled from the view. Background and zoom go into the view from their callbacks while the window
 * is open, whereas projection, draw type and light are read from the widgets after `runDialog`
 * returns. The host is then told to refresh and that the view was configured.
 */
#include "editview/view_config.h"

#include "base/image_files/image_files.h"
#include "editview/zoom_choice.h"
#include "gui/dialogs/color_dialogs.h"
#include "gui/dialogs/file_selector.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/button.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/radio.h"

namespace vandrel {
namespace {

// The order is that of the combo's entries. The 12 factors take indices 0 to 11, which leaves 12
// for the typed factor and 13 for "Other...".
constexpr float zoomPresets[] = {8, 7, 6, 5, 4, 3, 2, 1, 0.75F, 0.5F, 0.25F, 0.1F};

void ed3ddrawCfgImageCallback(ed3dDrawDef& view) {
    const std::optional<std::string> path = askFile("*.jpg");
    if (!path) {
        return;
    }
    fileReasonDef why;
    // The old picture is replaced only once the new one has loaded, so a failure leaves the view
    // as it was.
    if (const rasterPtr picture = loadRaster(*path, &why)) {
        view.backgroundImage = rasterToImage(*picture);
        view.host.refresh();
    } else {
        warnLoadingFailed("Background image", *path, why);
    }
}

void ed3ddrawCfgColorCallback(ed3dDrawDef& view) {
    // Picking a colour gives up the picture, and does so before the colour window opens.
    freeImage(view.backgroundImage);
    view.backgroundColor = rgbToColor(colorSelectWinOpen(colorToRgb(view.backgroundColor)));
    view.host.refresh();
}

constexpr graphObjDef rowAt(int x, int y, int width) {
    // `y` stands before `x` because designated initialisers must follow the order of the members,
    // while the parameters take x first.
    return {.y = y, .x = x, .width = width, .height = buttonHeight};
}

} // namespace

void ed3ddrawCfgWinOpen(ed3dDrawDef& view) {
    buttonObjDef ok = closeButton(rowAt(10, 250, 70), "Ok");
    buttonObjDef image = {.head = rowAt(120, 200, 100), .label = "Back. Image", .callback = [&] {
                              ed3ddrawCfgImageCallback(view);
                          }};
    buttonObjDef color = {.head = rowAt(10, 200, 100), .label = "back. Color", .callback = [&] {
                              ed3ddrawCfgColorCallback(view);
                          }};
    comboObjDef zoom = {.head = rowAt(10, 160, 150)};
    // The zoom is stored at once, but the view is not refreshed until the window closes or a
    // background is chosen.
    zoom.callback = [&] { view.zoom = takeZoomChoice(zoom, zoomPresets); };
    showZoomChoice(zoom, zoomPresets, view.zoom);
    promptObjDef zoomPrompt = promptAt(10, 140, "Zoom :");
    radioObjDef light = {.head = rowAt(10, 100, 150), .label = "Light at user", .state = view.lightAtUser};
    radioObjDef iso = {.head = rowAt(10, 70, 150), .label = "Iso View", .state = view.iso};
    // The texts follow the order of `viewDrawType`, so the index converts both ways by a cast:
    // entry 4 is `textured`.
    comboObjDef drawType = {.head = rowAt(10, 30, 150),
                            .texts = std::vector<std::string>(drawTypeList.begin(), drawTypeList.end()),
                            .selected = static_cast<int>(view.drawType)};
    promptObjDef drawTypePrompt = promptAt(10, 10, "Draw Type :");

    graphWinDef window;
    addObjects(window, ok, image, color, zoom, zoomPrompt, light, iso, drawType, drawTypePrompt);
    runDialog(window, "View Config.", 235, 300);

    // Taken over however the window was closed.
    view.iso = iso.state;
    view.drawType = static_cast<viewDrawType>(drawType.selected);
    view.lightAtUser = light.state;
    view.host.refresh();
    view.host.viewConfigured();
}

} // namespace vandrel
