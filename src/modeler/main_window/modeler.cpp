/*
 * Runs the user's commands on the modeler's document and brings the window up to date afterwards.
 * A command enters through runCommand, which clears the information box, closes the undo on both
 * sides of the command and hands the resulting action to setAction; that refreshes the toolbox,
 * state bar, object list and views. Long operations report through showProgress, which shares the
 * state bar's gauge with setAction: a total of zero means that no gauge is running.
 */
#include "modeler/main_window/modeler.h"

#include "base/core/clock.h"
#include "document/editing/selection_geometry.h"
#include "document/editing/undo.h"
#include "gui/graphics/draw.h"
#include "modeler/main_window/action_table.h"
#include "modeler/main_window/main_window.h"

namespace vandrel {
namespace {

void eraseAndDraw(const objectRefDef& object) {
    const graphObjDef& head = *object.head;
    setDrawWindow(head.window);
    const clipScope clip(head.x, head.y, head.x + head.width, head.y + head.height);
    setColor(colors::lightGrey);
    putRectangle(head.x, head.y, head.x + head.width, head.y + head.height);
    object.draw();
}

/// Keeps the windows alive without letting a view read a mesh that is being rewritten.
void pumpWithViewsFrozen(win3dDef& window) {
    for (ed3dDrawDef& view : window.views) {
        view.frozen = true;
    }
    pumpEvents();
    for (ed3dDrawDef& view : window.views) {
        view.frozen = false;
    }
}

void showProgress(std::string_view label, std::int64_t done, std::int64_t total) {
    // Pumping drops input, so work that ends sooner than this leaves the user's typing alone.
    constexpr std::uint32_t millisecondsBetweenPumps = 100;
    if (total <= 0) {
        return;
    }
    win3dDef& window = win3d();
    exStateBarObjDef& bar = window.stateBar;
    // A new gauge starts the clock here, so its first pump waits the full interval too.
    if (bar.total == 0) {
        window.lastPumpTime = getTime();
    }
    // The old percentage is taken before the gauge is overwritten, because only a change in whole
    // percent is drawn. With a total of 400, going from 3 to 4 done moves it from 0 to 1, while
    // going from 4 to 7 leaves it at 1 and returns early.
    const std::int64_t shownPercent = bar.total > 0 ? bar.done * 100 / bar.total : 0;
    bar.progressLabel = label;
    bar.total = total;
    bar.done = std::min(done, total);
    if (bar.done * 100 / total == shownPercent) {
        return;
    }
    exStateBarUpdate(bar);
    if (getTime() - window.lastPumpTime >= millisecondsBetweenPumps) {
        pumpWithViewsFrozen(window);
        window.lastPumpTime = getTime();
    }
}

} // namespace

edit3dDef& modelerDocument() {
    return win3d().document;
}

void runCommand(const std::function<void(edit3dDef&)>& command) {
    modeler3dEdit({});
    edit3dCloseUndo(modelerDocument());
    command(modelerDocument());
    edit3dCloseUndo(modelerDocument());
    // The action is read after the command has run, since the command may have changed it.
    setAction(modelerDocument().action);
}

void setAction(actionCode code) {
    win3dDef& window = win3d();
    window.document.action = code;
    changeActionCallback(window);
    dropStaleSelection(window.document);
    // Ends the gauge, so that the next progress call counts as the start of a new one.
    window.stateBar.total = 0;
    // The exchange empties commandStatus, so a text from showStatus is used once. Without one, the
    // bar keeps the text it has by now.
    window.stateBar.text = std::exchange(window.commandStatus, std::nullopt).value_or(window.stateBar.text);
    eraseAndDraw(window.selector);
    eraseAndDraw(window.panel);
    exStateBarUpdate(window.stateBar);
    objDraw(window.objectList);
    drawVisibleViews();
}

void modeler3dUpdate() {
    modeler3dEdit({});
    objDraw(win3d().objectList);
    drawVisibleViews();
}

void drawVisibleViews() {
    for (ed3dDrawDef& view : win3d().visibleViews()) {
        objDraw(view);
    }
}

void drawFirstView() {
    objDraw(win3d().views.front());
}

void toggleBonesOfFirstView() {
    win3d().views.front().bonesShown ^= true;
}

void modeler3dEdit(std::string_view text) {
    constexpr std::size_t longestText = 515;
    win3d().information.text = text.substr(0, longestText);
    eraseAndDraw(win3d().information);
}

void showStatus(std::string text) {
    win3d().commandStatus = std::move(text);
}

void progress3dLoad(std::int64_t done, std::int64_t total) {
    showProgress("Load :", done, total);
}

void progress3dSeg(std::int64_t done, std::int64_t total) {
    showProgress("Update edges :", done, total);
}

void progress3dSimplify(std::int64_t done, std::int64_t total) {
    showProgress("Merge Faces :", done, total);
}

busyScope::busyScope() {
    // A count lets scopes nest: when the inner of two ends, 1 remains.
    ++win3d().busyCount;
}

busyScope::~busyScope() {
    --win3d().busyCount;
}

} // namespace vandrel
