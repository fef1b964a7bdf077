/*
 * Asks for a face's draw mode in a modal list, stores the answer in the face and then converts the
 * face's normals and texture to suit it. The conversion reads the mode from the face rather than
 * taking it as an argument, so the mode has to be stored first. For texturing, the conversion may
 * open a second window, the texture list, before it returns.
 */
#include "modeler/materials/shading_dialog.h"

#include "geometry/editing/face_corners.h"
#include "geometry/editing/face_shading.h"
#include "geometry/operations/texture_projection.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/button.h"
#include "gui/widgets/select_list.h"
#include "toolwindows/textures/texture_list_window.h"

namespace vandrel {

namespace {

// By `drawMode`. The last two modes are not offered.
constexpr std::array materialNames = {"flat shading", "phong shading",       "texturing",   "draw points",
                                      "draw edges",   "transparent texture", "bump mapping"};

std::optional<drawMode> askDrawMode(drawMode current) {
    bool accepted = false;
    buttonObjDef ok = okButton(
        {.y = 180, .x = 10, .width = 70, .height = buttonHeight, .resizeFlags = follows::y}, accepted);
    buttonObjDef cancel =
        cancelButton({.y = 180, .x = 90, .width = 70, .height = buttonHeight, .resizeFlags = follows::y});
    // The list gets the callback of OK, so activating it accepts the dialog just as the button
    // does.
    selectObjDef list = {
        .head = {.y = 10, .x = 10, .width = 180, .height = 150, .resizeFlags = follows::size},
        .texts = {materialNames.begin(), materialNames.end()},
        .selected = {static_cast<int>(current)},
        .callback = ok.callback};

    graphWinDef window;
    addObjects(window, ok, cancel, list);
    runDialog(window, "Shading selection", 200, 215);
    if (!accepted) {
        return std::nullopt;
    }
    // The row number is cast straight to the mode, so the names must stay in the order of the
    // enum. A negative index, with no row selected, becomes row 0.
    return static_cast<drawMode>(std::max(list.selectedIndex(), 0));
}

// A face that already has a texture keeps it, and the list does not open. If the list gives no
// texture, the face stays flat.
void convertToTexture(edit3dDef& document, obj3dDef& mesh, int face) {
    if (mesh.textureOf(mesh.faces[face]) == nullptr) {
        // Flat first, so that the face can be drawn while the list is open.
        makeFacePlain(mesh.faces[face]);
        if (const midmapPtr texture = textureListWinOpen(document)) {
            textureFaceObj3d(mesh, texture, face);
        }
    }
    mesh.faces[face].normalIndexes.clear();
}

} // namespace

bool materialSelectWinOpen(edit3dDef& document, obj3dDef& mesh, int face) {
    const std::optional<drawMode> chosen = askDrawMode(mesh.faces[face].drawFunc);
    if (chosen) {
        mesh.faces[face].drawFunc = *chosen;
        materialUpdateFace(document, mesh, face);
    }
    return chosen.has_value();
}

void materialUpdateFace(edit3dDef& document, obj3dDef& mesh, int face) {
    switch (mesh.faces[face].drawFunc) {
    case drawMode::point:
    case drawMode::edge:
        break;
    case drawMode::texture:
        convertToTexture(document, mesh, face);
        break;
    case drawMode::phong:
        // The span covers the parameter itself, as a list of one face.
        phongFaces3d(mesh, {&face, 1});
        break;
    default:
        makeFacePlain(mesh.faces[face]);
    }
}

} // namespace vandrel
