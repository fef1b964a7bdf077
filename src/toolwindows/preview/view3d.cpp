/*
 * Renders a set of meshes into a fresh canvas, copies that to the screen, and turns key and mouse
 * events into camera changes followed by a redraw. The renderer keeps its canvas, camera, light
 * and objects as shared state, so each draw sets them anew before it processes the scene. Orbiting
 * and zooming change the camera matrix in place, while the stored position and direction stay as
 * they were, ready for restoring it.
 */
#include "toolwindows/preview/view3d.h"

#include "base/image/canvas_ops.h"
#include "base/image_files/image_files.h"
#include "gui/core/event_loop.h"
#include "gui/dialogs/file_selector.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/graphics/screen_image.h"
#include "render3d/scanline/frame.h"
#include "render3d/scene/camera.h"
#include "toolwindows/preview/orbit_keys.h"

namespace vandrel {
namespace {

constexpr float moveStep = 1;
constexpr float shiftedMoveStep = 10;

// Inverting the camera matrix gives the eye in world coordinates as its translation, so the
// substitute light follows the camera while it orbits.
light3dDef lightOf(const view3dDef& view) {
    return view.lights.empty() ? light3dDef{.position = {.local = invertTransform(view.worldToView).t}}
                               : view.lights.front();
}

void renderMeshes(view3dDef& view) {
    lib3dSetCanvas(view.canvas.get());
    lib3dSetWorldToView(view.worldToView);
    lib3dRemoveLights();
    lib3dAddLight(lightOf(view));
    lib3dRemoveObjects();
    for (obj3dDef* obj : view.objects) {
        lib3dAddObject(obj);
    }
    switch (view.drawType) {
    case previewDrawType::textured:
        lib3dProcess();
        break;
    case previewDrawType::flatShaded:
        lib3dProcessFlat();
        break;
    case previewDrawType::edges:
        lib3dProcessBorder(colors::yellow, false);
        break;
    }
    // The view replaces its canvas at the next draw, so the renderer must not keep a pointer to
    // this one.
    lib3dSetCanvas(nullptr);
}

// The axis is a row of the current camera matrix, so a key turns relative to what is seen now and
// not about a fixed world axis. Normalizing after each step keeps rounding errors from building up
// over many key presses.
void orbit(view3dDef& view, const orbitKeyDef& step) {
    const matrix3dDef turn = axeRotate(view.worldToView.rows[step.viewAxis], step.degrees);
    view.worldToView =
        matrixNorm(matrix4x4Mul(matrixAbout(view3dComputeBarycenter(view), turn), view.worldToView));
}

/// False for a key that does not move the camera.
bool moveCamera(view3dDef& view, keyCode key) {
    const float step = shiftHeld() ? shiftedMoveStep : moveStep;
    if (const auto* row = std::ranges::find(orbitKeys, key, &orbitKeyDef::key); row != std::end(orbitKeys)) {
        orbit(view, *row);
    } else if (key == '+' || key == '-') {
        // This shifts the depth of the whole scene in view space: "+" lowers it by 1, or by 10
        // with Shift. The orbit keys ignore this step and use the degrees of their table row.
        view.worldToView.t.z += key == '+' ? -step : step;
    } else if (key == 'c' || key == 'C') {
        view3dResetMatrix(view, view.position, view.direction);
    } else {
        return false;
    }
    return true;
}

void savePicture(const view3dDef& view) {
    // Without a canvas no file name is asked for, and an empty name skips the writing as well as
    // the warning.
    const std::optional<std::string> name = view.canvas ? askFile("*.pcx") : std::nullopt;
    if (fileReasonDef why; name && !writePcxFile(*canvasToRaster(*view.canvas), *name, &why)) {
        warnFileFailed("Save Raster", "Saving failed", *name, why);
    }
}

void askDrawType(view3dDef& view) {
    const int button =
        displayWarningMsg("Draw Type", "Choose the display type :", "Textured", "Flat shaded", "Edges");
    // Buttons count from 1 and the draw types from 0, so "Flat shaded" is button 2 and gives value
    // 1. The labels must keep the order of the enum. Any result below 1 leaves the type unchanged.
    if (button > 0) {
        view.drawType = static_cast<previewDrawType>(button - 1);
    }
}

} // namespace

void view3dResetMatrix(view3dDef& view, vector3dDef position, vector3dDef direction) {
    view.position = position;
    view.direction = direction;
    view.worldToView = lookAlong(position, direction);
}

vector3dDef view3dComputeBarycenter(const view3dDef& view) {
    vector3dDef sum;
    int count = 0;
    for (const obj3dDef* obj : view.objects) {
        if (obj != nullptr && !obj->bounds.empty()) {
            sum += obj->bounds.front().center.local;
            ++count;
        }
    }
    // Null meshes and those without bounds are not counted. With none left, the divisor of 1
    // avoids a division by zero.
    return sum / static_cast<float>(std::max(count, 1));
}

void view3dDraw(view3dDef& view) {
    view.canvas = newCanvas(view.head.width, view.head.height, view.bgColor);
    if (!view.canvas) {
        return;
    }
    // The background goes in before the meshes, which are then drawn over it.
    if (view.bgCanvas) {
        quickAddCanvas(*view.canvas, *view.bgCanvas, 0, 0);
    }
    renderMeshes(view);
    putImage(canvasToImage(*view.canvas), view.head.x, view.head.y);
}

loopAction view3dEvent(view3dDef& view, const eventDef& event) {
    const bool isKey = event.type == eventType::key;
    if (event.type == eventType::secondaryRelease) {
        askDrawType(view);
        objDraw(view);
    } else if (isKey && (event.key == 's' || event.key == 'S')) {
        savePicture(view);
    } else if (isKey && moveCamera(view, event.key)) {
        objDraw(view);
    }
    return loopAction::proceed;
}

} // namespace vandrel
