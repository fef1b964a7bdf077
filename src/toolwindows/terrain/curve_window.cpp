/*
 * Opens the curve editor in a resizable dialog with tools for zoom, smoothing and grid step. Each
 * tool changes the display settings held by the editor, puts the highlight back on the first tool
 * and redraws. The settings start from those of the last opening and are stored again when the
 * dialog ends, while the curve itself is handed back only if it was accepted.
 */
#include "toolwindows/terrain/curve_window.h"

#include "gui/dialogs/prompts.h"
#include "gui/toolkit/modal_dialog.h"
#include "toolwindows/icons/tool_icons.h"
#include "toolwindows/shared_controls.h"
#include "toolwindows/terrain/curve_editor.h"

namespace vandrel {

namespace {

void askZoom(curveDisplayDef& display) {
    display.view.setZoom(askFloat("Curve", "Zoom :", display.view.zoom));
}

void toggleSmoothing(curveDisplayDef& display) {
    display.smooth = !display.smooth;
}

void askGridStep(curveDisplayDef& display) {
    // An answer of 0 keeps the present step. A negative one is stored, and the editor then draws
    // no grid.
    if (const float step = askFloat("Curve", "Grid step :", display.gridStep); step != 0) {
        display.gridStep = step;
    }
}

} // namespace

std::optional<polygon2dDef> curveEditWinOpen(polygon2dDef profile) {
    static curveDisplayDef rememberedDisplay;

    curveEditDef editor = {
        .head = {.y = 10, .x = 92, .width = 400, .height = 400, .resizeFlags = follows::size},
        .curve = std::move(profile),
        .display = rememberedDisplay};
    toolGrpObjDef tools = {
        .head = {.y = 10, .x = 10, .width = 72, .height = 142}, .horizontalGap = 2, .verticalGap = 2};
    const auto displayTool = [&](const iconDef& icon, void (*change)(curveDisplayDef&)) {
        // `change` is captured by value because it is a parameter of `displayTool`, gone by the
        // time the tool is pressed. The references name locals that outlive the dialog.
        return iconTool(icon, [&, change] {
            change(editor.display);
            tools.selected = 0;
            objDraw(tools);
            objDraw(editor);
        });
    };
    tools.tools = {iconTool(i_select), displayTool(i_zoom, askZoom), displayTool(i_2dsmot, toggleSmoothing),
                   displayTool(i_gridst, askGridStep)};
    bool accepted = false;
    buttonObjDef ok = following(follows::x | follows::y, okButton(buttonPlace(10, 430), accepted));
    buttonObjDef cancel = following(follows::x | follows::y, cancelButton(buttonPlace(100, 430)));

    graphWinDef window;
    addObjects(window, tools, editor, ok, cancel);
    runDialog(window, "Curve Edit", 522, 470);
    // Stored after Cancel as well: the view is a habit of the user and no part of the profile.
    rememberedDisplay = editor.display;
    return accepted ? std::optional(std::move(editor.curve)) : std::nullopt;
}

} // namespace vandrel
