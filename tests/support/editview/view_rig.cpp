/*
 * Runs an edit view in a dialog and turns short calls into selections, keys, answers and readings
 * of the log and the screen. The constructor ties the view to the rig's document and callbacks
 * before it opens the dialog, and later drawing and input go through the same gui driver.
 */
#include "support/editview/view_rig.h"

#include "base/io/operation_log.h"
#include "editview/view_camera.h"
#include "gui/toolkit/modal_dialog.h"

#include <sstream>

namespace vandrel {

viewRig::viewRig(int width, int height) {
    // The folder member is already constructed here, so the scratch folder is current and
    // timesLogged can read the log by its bare name.
    initModelerLogFile();
    view.head = {.y = 30, .x = 20, .width = width, .height = height};
    view.document = &document;
    view.host = {.report = [this](std::string_view text) { reported = text; },
                 .refresh =
                     [this] {
                         // Cleared before drawing, so an old message does not outlive a refresh.
                         reported.clear();
                         ed3ddrawDraw(view);
                     },
                 .redrawViews = [this] { ed3ddrawDraw(view); }};
    ed3dDrawResetMatrix(view);
    gui.run([=, this] {
        graphWinDef window;
        addObject(window, view);
        // A view of 530 x 510 at (20, 30) gets a window of 570 x 570, with equal margins on
        // opposite sides.
        runDialog(window, "View", width + 40, height + 60);
    });
}

viewRig::~viewRig() {
    // Runs before any member is destroyed, so the driver, the view and the folder still exist.
    gui.run([this] { freeImage(view.backgroundImage); });
    closeModelerLogFile();
}

editObj3dDef& viewRig::add(obj3dPtr mesh) {
    return *modelerNewObj3d(document, csgKind::imported, "object", std::move(mesh));
}

void viewRig::use(actionCode action, selectionKind kind, editObj3dDef* object,
                  const std::vector<int>& indices) {
    document.action = action;
    document.selection.clear();
    document.selection.kind = kind;
    for (const int index : indices) {
        document.selection.add({.object = object, .index = index});
    }
}

void viewRig::lookObliquely() {
    turnView(view, viewAxis::up, 30, {});
    turnView(view, viewAxis::right, 340, {});
}

void viewRig::redraw() {
    gui.run([this] { ed3ddrawDraw(view); });
}

void viewRig::key(keyCode code) {
    // Five pixels inside the view's corner, which is (25, 35) in the window.
    gui.moveTo({view.head.x + 5, view.head.y + 5});
    gui.key(code);
}

void viewRig::answer(const std::vector<std::string>& texts) {
    for (int line = 0; line < countOf(texts); ++line) {
        gui.fillInput(line, texts[line]);
    }
    gui.clickButton("Ok");
}

std::vector<int> viewRig::selected() const {
    return document.selection.indicesOf(document.selection.firstObject());
}

int viewRig::timesLogged(std::string_view line) const {
    std::istringstream log(fileContents("vandrel.log"));
    int count = 0;
    for (std::string written; std::getline(log, written);) {
        // Counts whole lines that match exactly; a missing log gives 0.
        count += written == line;
    }
    return count;
}

int viewRig::countPixels(colorIndex color) const {
    return static_cast<int>(std::ranges::count(gui.pixels().pixels, colorToRgb(color)));
}

int faceToward(const obj3dDef& mesh, vector3dDef normal) {
    const auto normalOf = [](const face3dDef& face) { return face.normal.local; };
    // Compares exactly, and gives the number of faces when none matches.
    return static_cast<int>(std::ranges::find(mesh.faces, normal, normalOf) - mesh.faces.begin());
}

int vertexAt(const obj3dDef& mesh, vector3dDef position) {
    return static_cast<int>(std::ranges::find(mesh.vertices, position, &point3dDef::local) -
                            mesh.vertices.begin());
}

} // namespace vandrel
