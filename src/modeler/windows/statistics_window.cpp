/*
 * Shows counts for the whole scene and for one chosen object in a modal dialog. The scene totals
 * are worked out once, on opening; the object's counts and corners are filled in again when the
 * list calls back. Renaming writes into the object itself, and its construction record can be
 * shown as a tree. The dialog holds pointers into the caller's list, whose elements must stay in
 * place while it is open.
 */
#include "modeler/windows/statistics_window.h"

#include "base/core/numbers.h"
#include "editview/interaction/feedback.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/paint.h"
#include "gui/widgets/select_list.h"
#include "modeler/windows/tree/construction_tree.h"
#include "modeler/windows/tree/tree_window.h"
#include "toolwindows/shared_controls.h"

namespace vandrel {
namespace {

// Rows are 55 apart, so row 0 stands at y 55 and row 2 at 165.
inputObjDef valueLine(std::string prompt, int x, int row, int width, std::string_view text = {}) {
    return underPrompt(std::move(prompt), displayOnly(inputLine(x, 55 + 55 * row, width, text)), lineHeight);
}

struct stat3dWinDef {
    // Runs parallel to `list.texts`: the list's selected index also picks the object.
    std::vector<editObj3dDef*> objects;
    selectObjDef list = {.head = {.y = 30, .x = 160, .width = 200, .height = 190}};
    inputObjDef faces = valueLine("Nb. Faces :", 410, 0, fieldWidth);
    inputObjDef edges = valueLine("Nb. Segs :", 410, 1, fieldWidth);
    inputObjDef vertices = valueLine("Nb. Vertices :", 410, 2, fieldWidth);
    textObjDef minCorner = {.head = {.y = 60, .x = 530, .width = 159, .height = 80}};
    textObjDef maxCorner = {.head = {.y = 180, .x = 530, .width = 159, .height = 79}};

    /// Null in an empty scene.
    [[nodiscard]] editObj3dDef* chosen() const {
        return list.selectedIndex() < 0 ? nullptr : objects[list.selectedIndex()];
    }
};

std::array<inputObjDef, 4> sceneLines(const std::vector<editObj3dDef*>& objects) {
    // Takes the counting method as a parameter, so one loop serves faces, segments and vertices.
    // The sum is 64 bits wide, because many `int` counts together can exceed an `int`.
    const auto total = [&](int (obj3dDef::*count)() const) {
        std::int64_t sum = 0;
        for (const editObj3dDef* object : objects) {
            sum += (object->mesh.*count)();
        }
        return std::to_string(sum);
    };
    return {valueLine("Nb. Objects :", 20, 0, 110, numberText(countOf(objects))),
            valueLine("Nb. Faces :", 20, 1, 110, total(&obj3dDef::nbFace)),
            valueLine("Nb. Segments :", 20, 2, 110, total(&obj3dDef::nbSeg)),
            valueLine("Nb. vertices :", 20, 3, 110, total(&obj3dDef::nbVertex))};
}

void showCorner(textObjDef& area, vector3dDef corner) {
    area.text = coordinateLines(corner);
    // Wipes the old text, which the new lines might not cover.
    fillBox(area.head, faceColor);
    objDraw(area);
}

void stat3dObjectUpdate(stat3dWinDef& win) {
    const editObj3dDef* object = win.chosen();
    // With no object chosen, the fields keep what they show.
    if (object == nullptr) {
        return;
    }
    win.faces.setInt(object->mesh.nbFace());
    win.edges.setInt(object->mesh.nbSeg());
    win.vertices.setInt(object->mesh.nbVertex());
    const extent3dDef extent = obj3dExtent(object->mesh);
    showCorner(win.minCorner, extent.min);
    showCorner(win.maxCorner, extent.max);
}

void stat3dNameCallback(stat3dWinDef& win) {
    if (editObj3dDef* object = win.chosen()) {
        object->record.name = askString("Object Name", "Name :", object->record.name);
        // The list holds its own text for the object, which would otherwise still show the old
        // name.
        win.list.texts[win.list.selectedIndex()] = object->record.name;
        objDraw(win.list);
    }
}

void stat3dCsgCallback(const stat3dWinDef& win) {
    if (const editObj3dDef* object = win.chosen()) {
        treeDrawDef tree = csg3dToTreeDraw(object->record);
        treeWinOpen(tree);
    }
}

} // namespace

void stat3dWinOpen(idList<editObj3dDef>& objects) {
    stat3dWinDef win;
    for (listElemDef<editObj3dDef>& element : objects) {
        // Both lists grow together, which keeps their indexes equal.
        win.objects.push_back(&element.data);
        win.list.texts.push_back(element.data.record.name);
    }
    win.list.callback = [&win] { stat3dObjectUpdate(win); };
    std::array groups = {groupObjDef{{.y = 10, .x = 10, .width = 130, .height = 250}, "All scene"},
                         groupObjDef{{.y = 10, .x = 400, .width = 290, .height = 250}, "Object"}};
    std::array prompts = {promptAt(160, 10, "Object list :"), promptAt(370, 135 - lineHeight / 2, "->"),
                          promptAt(530, 40, "Min :"), promptAt(530, 160, "Max :")};
    std::array totals = sceneLines(win.objects);
    std::array buttons = {pushButton(buttonPlace(160, 230), "Name...", [&win] { stat3dNameCallback(win); }),
                          pushButton(buttonPlace(240, 230), "csg...", [&win] { stat3dCsgCallback(win); }),
                          closeButton(buttonPlace(10, 270), "Ok")};

    graphWinDef window;
    addEach(window, groups);
    addEach(window, prompts);
    addEach(window, totals);
    addEach(window, buttons);
    addObjects(window, win.list, win.faces, win.edges, win.vertices, win.minCorner, win.maxCorner);
    const modalDialog dialog(window, "3dedit Statistics", 700, 300);
    // Fills in the object that the list starts with. It draws at once, so it comes after the
    // dialog has been made and before it starts to run.
    stat3dObjectUpdate(win);
    dialog.run();
}

} // namespace vandrel
