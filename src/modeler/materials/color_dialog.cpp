/*
 * Edits the colour and coefficients of one face in a modal dialog, shared by the flat and Phong
 * versions, which differ in title and draw mode. The typed values and the picked colour stay in
 * local variables until OK, so Cancel leaves the face alone. The "Change..." button is the
 * exception: it opens the shading selection, which works on the mesh directly, and a change made
 * there closes this dialog.
 */
#include "modeler/materials/color_dialog.h"

#include "base/core/numbers.h"
#include "gui/dialogs/color_dialogs.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/button.h"
#include "gui/widgets/input.h"
#include "gui/widgets/labels.h"
#include "modeler/materials/shading_dialog.h"

namespace vandrel {

namespace {

constexpr int swatchSide = 32;

materialAnswer editMaterial(edit3dDef& document, obj3dDef& mesh, int faceIndex, std::string_view title,
                            drawMode mode) {
    face3dDef& face = mesh.faces[faceIndex];
    const materialDef start = face.material;
    // Each channel is cut to its low eight bits, so that it cannot spill into its neighbour in the
    // packed value.
    rgbValue color = packRgb(start.r & 0xFF, start.g & 0xFF, start.b & 0xFF);
    bool accepted = false;
    bool shadingChanged = false;

    buttonObjDef ok = okButton({.y = 210, .x = 10, .width = 70, .height = buttonHeight}, accepted);
    buttonObjDef cancel = cancelButton({.y = 210, .x = 90, .width = 70, .height = buttonHeight});
    buttonObjDef change = {.head = {.y = 210, .x = 170, .width = 90, .height = buttonHeight},
                           .label = "Change..."};
    change.callback = [&] {
        shadingChanged = materialSelectWinOpen(document, mesh, faceIndex);
        // Once the shading has changed, the dialog stops without being accepted, so whatever was
        // typed is dropped. If nothing changed there, it stays open.
        return shadingChanged ? loopAction::stop : loopAction::proceed;
    };

    // The inputs take over OK's callback, so the OK button has to be built before them.
    const auto coefficient = [&](std::string label, int y, int value) {
        return labelledInput(std::move(label), 10, y,
                             inputLine(10, y + 20, 100, numberText(value), ok.callback));
    };
    inputObjDef ambient = coefficient("Ambient (0-255) :", 10, start.ambient);
    inputObjDef diffuse = coefficient("Diffuse (0 - 255) :", 70, start.diffuse);
    inputObjDef specular = coefficient("Specular (0-255) :", 130, start.specular);

    promptObjDef colorLabel = promptAt(170, 50, "Color :");
    buttonObjDef swatch = {.head = {.y = 70, .x = 180, .width = 38, .height = 38},
                           .icon = swatchIcon(swatchSide, swatchSide, color)};
    // The callback refers to the swatch itself and is therefore attached after the swatch exists.
    // The new colour reaches only the local variable and the icon.
    swatch.callback = [&] {
        color = colorSelectWinOpen(color);
        swatch.icon = swatchIcon(swatchSide, swatchSide, color);
        objDraw(swatch);
    };

    graphWinDef window;
    addObjects(window, ambient, diffuse, specular, colorLabel, swatch, ok, cancel, change);
    runDialog(window, title, 280, 240);
    if (!accepted) {
        return shadingChanged ? materialAnswer::shadingChanged : materialAnswer::cancelled;
    }

    // The assignment resets each material field not named here to its default, the colour included
    // if it is not set again. That is why the colour follows as a separate step.
    face.material = {.ambient = clampChannel(ambient.intValue()),
                     .diffuse = clampChannel(diffuse.intValue()),
                     .specular = clampChannel(specular.intValue())};
    setMaterialColor(face.material, color);
    face.drawFunc = mode;
    return materialAnswer::accepted;
}

} // namespace

materialAnswer materialFlatWinOpen(edit3dDef& document, obj3dDef& mesh, int face) {
    return editMaterial(document, mesh, face, "Flat Material Cfg", drawMode::flat);
}

materialAnswer materialPhongWinOpen(edit3dDef& document, obj3dDef& mesh, int face) {
    return editMaterial(document, mesh, face, "Phong Material Cfg", drawMode::phong);
}

} // namespace vandrel
