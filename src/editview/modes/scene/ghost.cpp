// Placing the guide of the duplicate tools by its three control points.

#include "editview/interaction/drag_transforms.h"
#include "editview/modes/mode_kit.h"

namespace vandrel {
namespace {

// Drags the ghost by one of its control points, whose index chooses a row of ghostHandles: 0
// moves, 1 rotates and 2 scales. dragGhost finds the point, then at each move passes the centre,
// the grabbed point and the snapped pointer to that row's function. The result is combined with
// the placement from the press.
struct ghostHandleDef {
    std::string_view logLine;
    /// What dragging the handle from `from` to `to` does to a ghost around `centre`.
    matrix3dDef (*transform)(vector3dDef centre, vector3dDef from, vector3dDef to, vector3dDef viewAxis);
};

/// By control point.
constexpr ghostHandleDef ghostHandles[] = {
    {.logLine = "tmpObject: move",
     .transform = [](auto, auto from, auto to, auto) { return translationMatrix(to - from); }},
    {.logLine = "tmpObject: rotate",
     .transform =
         [](auto centre, auto from, auto to, auto axis) {
             // The angle is the turn about the view axis from the grabbed point to the target,
             // both taken relative to the centre.
             return matrixAbout(centre, axeRotate(axis, angleAbout(axis, from - centre, to - centre)));
         }},
    {.logLine = "tmpObject: scale",
     .transform = [](auto centre, auto from, auto to,
                     auto) { return scaleAbout(centre, stretchFactors(from - centre, to - centre)); }},
};

// This index serves both the control points and ghostHandles, so the centre must stay first in
// both.
constexpr int centreHandle = 0;

void reportCentre(const ed3dDrawDef& view) {
    reportPoint(view, view.document->ghost->placement.t,
                view.document->action == actionCode::ghostEllipse ? "Ellipse center :" : "Rect center :");
}

pressResult dragGhost(ed3dDrawDef& view, pointDef press) {
    drawObj3dDef& ghost = *view.document->ghost;
    const matrix3dDef start = ghost.placement;
    const auto placed = [&](vector3dDef point) { return pointTransform(point, start); };
    const auto handle = pickPoint(view, press, ghost.controlPoints, placed);
    // Control points past the end of the table can be picked but have no transform, so they start
    // no drag.
    if (!handle || *handle >= countOf(ghostHandles)) {
        return noDrag;
    }
    addModelerLogFile(ghostHandles[*handle].logLine);
    if (handle == centreHandle) {
        reportCentre(view);
    }
    // Both points are placed with the matrix from the press and stay fixed while the ghost moves
    // under them.
    const vector3dDef centre = placed(ghost.controlPoints[centreHandle]);
    const vector3dDef grabbed = placed(ghost.controlPoints[*handle]);
    return dragDef{.move = [=, &view, &ghost](pointDef pointer) {
        const vector3dDef target = snappedAtDepthOf(view, pointer, grabbed);
        const vector3dDef axis = vectorNorm(viewProjection(view).forward());
        // Multiplying the starting placement, not the current one, keeps moves from adding up:
        // targets 2 and then 5 away leave the ghost 5 away.
        ghost.placement = matrix4x4Mul(start, ghostHandles[*handle].transform(centre, grabbed, target, axis));
        if (handle == centreHandle) {
            reportCentre(view);
        }
    }};
}

} // namespace

const modeHandlerDef ed3ddrawTmpObjEv = {.press = dragGhost};

} // namespace vandrel
