/*
 * Gives the modes their ways to answer the user: report texts, a rubber band, a prompt for three
 * numbers and the change of action.
 */
#include "editview/interaction/feedback.h"

#include "base/core/numbers.h"
#include "gui/core/window.h"
#include "gui/dialogs/prompts.h"
#include "gui/graphics/draw.h"
#include "gui/widgets/input.h"

namespace vandrel {

void clearReport(const ed3dDrawDef& view) {
    view.host.report({});
}

std::string coordinateLines(vector3dDef point) {
    return fmt::format("x={}\ny={}\nz={}", numberText(point.x), numberText(point.y), numberText(point.z));
}

void reportPoint(const ed3dDrawDef& view, vector3dDef point, std::string_view heading) {
    report(view, "{}{}{}", heading, heading.empty() ? "" : "\n", coordinateLines(point));
}

void showRubberBand(ed3dDrawDef& view, std::function<void()> invert) {
    setDrawWindow(view.head.window);
    const pixelRectDef area = view.drawingArea();
    // Limits the inversion to the drawing area, so the band cannot leave marks on the scroll bars
    // or the frame.
    const clipScope clip(area.left, area.top, area.right, area.bottom);
    // Calling the stored function a second time undoes its own drawing, so the old band goes
    // before the new one is stored. An empty function just removes the band.
    if (view.gesture.rubberBand) {
        view.gesture.rubberBand();
    }
    view.gesture.rubberBand = std::move(invert);
    if (view.gesture.rubberBand) {
        view.gesture.rubberBand();
    }
}

vector3dDef askVector(const std::string& title, vector3dDef initial, const std::string& prefix) {
    const auto [x, y, z] = askFloats(
        title, {{prefix + "x :", initial.x}, {prefix + "y :", initial.y}, {prefix + "z :", initial.z}});
    return {x, y, z};
}

void switchAction(ed3dDrawDef& view, actionCode action) {
    view.document->action = action;
    // Comes after the assignment, so that the host finds the new action in the document.
    view.host.actionChanged();
}

} // namespace vandrel
