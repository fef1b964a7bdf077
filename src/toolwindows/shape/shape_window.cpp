/*
 * Runs a modal dialog in which a flat shape is drawn and given a colour or a texture, then builds
 * the object from it. One struct holds the chosen values and the widgets, and the widgets'
 * callbacks write back into that struct. The mode tools set what the editor does next, while the
 * others flip a setting or open a prompt and then hand the tool group back to the current mode.
 * The object is built after the dialog ends, and only when the window was accepted.
 */
#include "toolwindows/shape/shape_window.h"

#include "base/image/raster_ops.h"
#include "generators/plant/default_plant.h"
#include "gui/dialogs/color_dialogs.h"
#include "gui/dialogs/prompts.h"
#include "gui/toolkit/modal_dialog.h"
#include "render3d/texture/midmap.h"
#include "toolwindows/icons/tool_icons.h"
#include "toolwindows/shape/shape_editor.h"
#include "toolwindows/shared_controls.h"
#include "toolwindows/textures/texture_list_window.h"

namespace vandrel {

namespace {

constexpr int swatchSide = 27;
// Index of the material button in `tools.tools`, counted from 0. It must follow any change in the
// order of that list, since `askMaterial` replaces the icon found there.
constexpr int materialTool = 4;

// The callbacks hold `this`, so an instance must stay where it was built while the dialog runs.
// `accepted` and `color` stand before the widgets because the widgets' initializers use them.
struct shapeWinDef {
    edit3dDef& document;
    bool accepted = false;
    rgbValue color = leafGreen;
    midmapPtr texture;

    buttonObjDef ok = okButton(buttonPlace(10, 290), accepted);
    buttonObjDef cancel = cancelButton(buttonPlace(11, 260));
    planeObj3dEditDef editor = {.head = {.y = 10, .x = 120, .width = 300, .height = 300},
                                .shape = defaultLeafShape(),
                                .view = {.zoom = 10},
                                .grid = 1};
    // The first three stand in the order of the modes.
    toolGrpObjDef tools = {
        .head = {.y = 10, .x = 10, .width = 72, .height = 200},
        .horizontalGap = 2,
        .verticalGap = 2,
        .tools = {iconTool(i_select, [this] { editor.mode = shapeEditMode::move; }),
                  iconTool(i_add_pt, [this] { editor.mode = shapeEditMode::addAnchor; }),
                  iconTool(i_del_pt, [this] { editor.mode = shapeEditMode::deleteAnchor; }),
                  iconTool(i_shw_pt, [this] { togglePoints(); }),
                  {.width = toolSide,
                   .height = toolSide,
                   .icon = swatchIcon(swatchSide, swatchSide, color),
                   .callback = [this] { askMaterial(); }},
                  iconTool(i_zoom, [this] { askZoom(); })}};

    // Moves the highlight from the tool just used back to the tool of the mode that still holds.
    void returnToMode() {
        tools.selected = static_cast<int>(editor.mode);
        objDraw(tools);
        objDraw(editor);
    }

    void togglePoints() {
        editor.showPoints = !editor.showPoints;
        returnToMode();
    }

    void askMaterial() {
        rasterDef& swatch = tools.tools[materialTool].icon;
        // Answer 1 means a texture and any other answer a colour. When the texture list gives
        // null, the colour, texture and swatch stay as they were.
        if (displayWarningMsg("Material", "Material type :", "Texture", "Color filled") != 1) {
            color = colorSelectWinOpen(color);
            texture = nullptr;
            swatch = swatchIcon(swatchSide, swatchSide, color);
        } else if (const midmapPtr chosen = textureListWinOpen(document, texture)) {
            texture = chosen;
            editor.background = std::move(*midmapToRaster(*texture));
            // This picture belongs to the former background, so it is dropped here and, when the
            // scale changes, in `askZoom`.
            freeImage(editor.backgroundImage);
            swatch = std::move(*scaleRaster(editor.background, swatchSide, swatchSide));
        }
        returnToMode();
    }

    void askZoom() {
        editor.view.setZoom(askFloat("Zoom", "draw zoom :", editor.view.zoom));
        freeImage(editor.backgroundImage);
        returnToMode();
    }
};

} // namespace

obj3dPtr editPoly2dObjWinOpen(edit3dDef& document, std::string_view title) {
    shapeWinDef win{document};
    graphWinDef window;
    addObjects(window, win.ok, win.cancel, win.editor, win.tools);
    runDialog(window, title, 430, 330);
    return win.accepted ? objPlaneObj3dEdit(win.editor.shape, win.color, win.texture) : nullptr;
}

} // namespace vandrel
