/*
 * Runs a modal window in which the texels of one face are placed on its texture, beside a 3D
 * preview of the mesh. The face's whole texels are copied into the canvas's outline as floats, and
 * what the canvas reports is copied back into the face before the preview is redrawn. The mesh is
 * thus edited while the window is open, and a backup of the face serves to take the edit back when
 * it is not accepted. The canvas must have its texture and points before the window runs.
 */
#include "modeler/materials/texture_window.h"

#include "geometry/operations/texture_projection.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/button.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/radio.h"
#include "modeler/materials/shading_dialog.h"
#include "modeler/materials/texel_canvas.h"
#include "render3d/scanline/lib3d.h"
#include "render3d/texture/midmap.h"
#include "toolwindows/preview/view3d.h"
#include "toolwindows/shared_controls.h"
#include "toolwindows/textures/texture_list_window.h"

namespace vandrel {

namespace {

radioObjDef toggleAt(int x, int y, std::string label, bool state, callbackFunc<> callback) {
    return following(follows::x, radioObjDef{.head = buttonPlace(x, y, 130),
                                             .label = std::move(label),
                                             .state = state,
                                             .callback = std::move(callback)});
}

class textureWindow {
public:
    textureWindow(edit3dDef& document, obj3dDef& mesh, int faceIndex)
        : document(document), mesh(mesh), faceIndex(faceIndex), face(mesh.faces[faceIndex]) {}

    void run() {
        const face3dDef backup = face;
        prepareCanvas();
        aimPreview();

        graphWinDef window;
        addObjects(window, load, freeMode, rotateMode, scaleMode, symmetry, proportionalMode, preview, canvas,
                   group, ok, cancel, change);
        runDialog(window, "Texture Material Cfg", 650, 415);

        if (accepted) {
            clampPoints();
            // Also reached after a change of shading, which closes the window without accepting.
            // If the face has lost its texture by then, restoring the old number and texels would
            // contradict its new mode. Otherwise only those two go back, so the chosen draw mode
            // stays.
            copyTexels();
        } else if (face.textureNumber != noTexture) {
            face.textureNumber = backup.textureNumber;
            face.texturePos = backup.texturePos;
        }
    }

private:
    void prepareCanvas() {
        // Relies on the face having a texture, which `materialTextureWinOpen` checks before it
        // creates the window.
        canvas.setTexture(midmapToRaster(*mesh.textureOf(face)));
        for (const texelDef texel : face.texturePos) {
            canvas.outline.points.push_back({static_cast<float>(texel.u), static_cast<float>(texel.v)});
        }
        canvas.outline.resetMarks();
        canvas.changed = [this] {
            copyTexels();
            objDraw(preview);
        };
    }

    // Puts the eye in front of the middle of the face, out along the normal, and looks back
    // against it.
    void aimPreview() {
        vector3dDef sum;
        for (int corner = 0; corner < face.nbPoints(); ++corner) {
            sum += mesh.cornerPosition(face, corner);
        }
        const vector3dDef center = sum / static_cast<float>(face.nbPoints());
        // A zero normal would give no direction to look in, so the z axis stands in for it.
        const vector3dDef normal =
            face.normal.local == vector3dDef{} ? vector3dDef{0, 0, 1} : face.normal.local;
        // Grows with the mesh's radius, so small and large meshes take up a similar part of the
        // preview.
        const float distance =
            lib3dGetFov() * mesh.bounds.front().radius / static_cast<float>(preview.head.height);
        view3dResetMatrix(preview, center + normal * distance, -normal);
    }

    // The window may still be redrawn after the shading selection has taken the face's texels away.
    void copyTexels() {
        for (int corner = 0; corner < face.texturePos.size(); ++corner) {
            const point2dDef point = canvas.outline.points[corner];
            // Only the face gets whole texels. The outline keeps its fractions, so repeated turns
            // and scalings do not pile up rounding.
            face.texturePos[corner] = {toInt(point.x), toInt(point.y)};
        }
    }

    // Clamps each point on its own, so unlike the fitting of the outline operations it can distort
    // the shape.
    void clampPoints() {
        for (point2dDef& point : canvas.outline.points) {
            point = canvas.outline.clamped(point);
        }
    }

    void loadTexture() {
        const midmapPtr current = mesh.textures[face.textureNumber];
        if (const midmapPtr texture = textureListWinOpen(document, current)) {
            face.textureNumber = textureSlot(mesh, texture);
            // The new texture sets the limit, so the points are clamped after it and the marks
            // reset after them: going from 128 to 64 columns, a point at 100 moves to 63. The
            // redraw then passes the points to the face and the preview.
            canvas.setTexture(midmapToRaster(*texture));
            clampPoints();
            canvas.outline.resetMarks();
            objDraw(canvas);
        }
    }

    void mirror() {
        canvas.outline.points = materialTextureSymmetry(canvas.outline);
        objDraw(canvas);
    }

    // The four toggles form two pairs, Free or Proportional and Rotate or Scale, yet all follow
    // from the one mode. In free mode both Rotate and Scale are off.
    void setMode(texelMode mode) {
        canvas.mode = mode;
        freeMode.state = mode == texelMode::free;
        proportionalMode.state = mode != texelMode::free;
        rotateMode.state = mode == texelMode::rotate;
        scaleMode.state = mode == texelMode::scale;
        for (radioObjDef* toggle : {&freeMode, &proportionalMode, &rotateMode, &scaleMode}) {
            objDraw(*toggle);
        }
        objDraw(canvas);
    }

    // In free mode, Rotate and Scale change nothing, but `setMode` still runs so that the toggle
    // just pressed is drawn as off again.
    void setHandleMode(texelMode mode) { setMode(canvas.mode == texelMode::free ? texelMode::free : mode); }

    loopAction changeShading() {
        // Once the shading has been chosen anew, the face may no longer have a texture to place,
        // so the window closes. Cancel keeps it open.
        return materialSelectWinOpen(document, mesh, faceIndex) ? loopAction::stop : loopAction::proceed;
    }

    edit3dDef& document;
    obj3dDef& mesh;
    int faceIndex;
    // Refers into `mesh.faces`, so that vector must not reallocate while the window is open.
    face3dDef& face;
    // The OK button holds a reference to this, so it is declared ahead of the button. It stays
    // false after Cancel and after a change of shading.
    bool accepted = false;

    texelCanvasDef canvas = {
        .head = {.y = 10, .x = 10, .width = 270, .height = 270, .resizeFlags = follows::size}};
    view3dDef preview = {.head = {.y = 10, .x = 300, .width = 320, .height = 200, .resizeFlags = follows::x},
                         .objects = {&mesh}};
    groupObjDef group = {
        .head = {.y = 240, .x = 300, .width = 320, .height = 120, .resizeFlags = follows::x | follows::width},
        .label = "Texture Place"};
    radioObjDef proportionalMode =
        toggleAt(310, 260, "Proportional", true, [this] { setMode(texelMode::rotate); });
    radioObjDef freeMode = toggleAt(460, 260, "Free", false, [this] { setMode(texelMode::free); });
    radioObjDef rotateMode = toggleAt(310, 294, "Rotate", true, [this] { setHandleMode(texelMode::rotate); });
    radioObjDef scaleMode = toggleAt(310, 330, "Scale", false, [this] { setHandleMode(texelMode::scale); });
    buttonObjDef symmetry =
        following(follows::x, pushButton(buttonPlace(460, 330, 80), "Symmetry", [this] { mirror(); }));
    buttonObjDef load = following(
        follows::y, pushButton(buttonPlace(20, 310, 110), "Load image...", [this] { loadTexture(); }));
    buttonObjDef ok = following(follows::y, okButton(buttonPlace(20, 375), accepted));
    buttonObjDef cancel = following(follows::y, cancelButton(buttonPlace(110, 375)));
    buttonObjDef change = following(
        follows::y, pushButton(buttonPlace(210, 375, 80), "change...", [this] { return changeShading(); }));
};

} // namespace

void materialTextureWinOpen(edit3dDef& document, obj3dDef& mesh, int face) {
    if (mesh.textureOf(mesh.faces[face]) != nullptr) {
        textureWindow(document, mesh, face).run();
    }
}

} // namespace vandrel
