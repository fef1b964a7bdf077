/*
 * Turns a key into a camera change or a selection change, whatever tool is active. Camera keys are
 * tried first and lead to a redraw of this view; only keys they refuse reach the selection, which
 * refreshes through the host. The result tells the caller whether the key was used up, even if
 * nothing changed.
 */
#include "editview/interaction/view_keys.h"

#include "base/io/operation_log.h"
#include "document/editing/selection_geometry.h"
#include "editview/interaction/selecting.h"
#include "editview/view_camera.h"
#include "editview/view_config.h"
#include "gui/core/event_loop.h"

namespace vandrel {
namespace {

struct turnKeyDef {
    keyCode key;
    viewAxis axis;
    int degrees;
};

// Degrees are written as positive turns, so 355 is five degrees the other way.
constexpr turnKeyDef turnKeys[] = {
    {.key = keys::right, .axis = viewAxis::up, .degrees = 355},
    {.key = keys::left, .axis = viewAxis::up, .degrees = 5},
    {.key = keys::up, .axis = viewAxis::right, .degrees = 5},
    {.key = keys::down, .axis = viewAxis::right, .degrees = 355},
    {.key = keys::pageUp, .axis = viewAxis::forward, .degrees = 355},
    {.key = keys::pageDown, .axis = viewAxis::forward, .degrees = 5},
};

bool turnCamera(ed3dDrawDef& view, keyCode key) {
    const auto* row = std::ranges::find(turnKeys, key, &turnKeyDef::key);
    if (row == std::end(turnKeys)) {
        return false;
    }
    turnView(view, row->axis, row->degrees, computeBarycenter(*view.document));
    return true;
}

bool moveCamera(ed3dDrawDef& view, keyCode key) {
    const float stride = shiftHeld() ? 10 : 1;
    switch (key) {
    case '+':
    case '-':
        view.matrix.t.z += key == '+' ? -stride : stride;
        return true;
    case 'f':
        turnView(view, viewAxis::up, 180, {});
        return true;
    // Outside mesh selections the matrix stays as it is, yet the key still counts as served.
    case 'v':
        if (isMeshSelection(view.document->selection.kind)) {
            ed3dDrawResetMatrix(view);
        }
        return true;
    case 'x':
    case 'y':
    case 'z':
        // Gives 0, 1 or 2 for 'x', 'y' or 'z'.
        lookAlongAxis(view, key - 'x');
        return true;
    case 'c':
        lookFromCamera(view);
        return true;
    case 'w':
        view.horizontalScroll = centredScroll;
        view.verticalScroll = centredScroll;
        return true;
    default:
        return turnCamera(view, key);
    }
}

bool changeSelection(ed3dDrawDef& view, keyCode key) {
    edit3dDef& document = *view.document;
    if (!isMeshSelection(document.selection.kind) || (key != 'a' && key != 'i')) {
        return false;
    }
    // With nothing selected, only 'a' on objects can work, since it walks the document's objects.
    // Faces and vertices need a selected element to tell whose mesh is meant.
    if (!document.selection.empty() || (key == 'a' && document.selection.kind == selectionKind::objects)) {
        (key == 'a' ? selectAll : invertSelection)(document);
        view.host.refresh();
    }
    return true;
}

} // namespace

bool handleViewKey(ed3dDrawDef& view, keyCode key) {
    // Folds only the letters A to Z, so signs and special keys pass unchanged.
    const keyCode lowerCase = key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
    if (lowerCase == 'o') {
        addModelerLogFile("draw: change config");
        ed3ddrawCfgWinOpen(view);
        return true;
    }
    if (moveCamera(view, lowerCase)) {
        ed3ddrawDraw(view);
        return true;
    }
    return changeSelection(view, lowerCase);
}

} // namespace vandrel
