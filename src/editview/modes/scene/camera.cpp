// Moving and aiming the document's camera. It changes only at the release; until then a band shows it.

#include "document/editing/grid_snap.h"
#include "editview/draw/marks.h"
#include "editview/handles.h"
#include "editview/modes/mode_kit.h"
#include "gui/graphics/markers.h"

namespace vandrel {
namespace {

// Moves the camera or turns it, depending on which of its two screen points a press hits: its
// position or the point it aims at. Each drag redraws a rubber band as the pointer moves and
// writes to the document at the release. Enter asks for the position instead, and placeCamera
// stores it for both ways of moving.
void placeCamera(ed3dDrawDef& view, vector3dDef position) {
    view.document->camera.position = position;
    addVectorModelerLogFile("camera: move to :", position);
    reportPoint(view, position, "camera pos:");
}

dragDef dragPosition(ed3dDrawDef& view, pointDef tail, pointDef head) {
    const vector3dDef start = view.document->camera.position;
    const auto showAt = [=, &view](pointDef at) {
        showRubberBand(view, [=] {
            xorBox(at.x, at.y, boxHalfSize);
            // The line keeps the offset it had on the screen at the press. With the tail at (100,
            // 100) and the head at (130, 90), a box at (200, 150) gets a line to (230, 140).
            xorLine(at.x, at.y, at.x + head.x - tail.x, at.y + head.y - tail.y);
        });
    };
    showAt(tail);
    const auto move = [=, &view](pointDef pointer) {
        showAt(pointer);
        // The band follows the pointer itself, while the reported position is snapped to the grid.
        reportPoint(view, snappedAtDepthOf(view, pointer, start), "camera pos:");
    };
    const auto release = [=, &view](const dragEndDef& end) {
        // Without a move there is no last pointer, and the click puts the camera on the grid at
        // its old place.
        placeCamera(view, end.lastMove ? snappedAtDepthOf(view, *end.lastMove, start)
                                       : ed3ddrawToGrid(*view.document, start));
    };
    return {move, release};
}

dragDef dragDirection(ed3dDrawDef& view, pointDef tail) {
    const viewProjection projection(view);
    const vector3dDef position = view.document->camera.position;
    const vector3dDef aim = cameraAimPoint(position, view.document->camera.direction);
    // The closures hold copies of what they capture, so the direction has to be shared for the
    // release to see what the last move showed.
    const auto shown = std::make_shared<vector3dDef>();
    const auto show = [=, &view](vector3dDef direction) {
        *shown = direction;
        showRubberBand(view, [=] { invertLine(projection, position, cameraAimPoint(position, direction)); });
    };
    // Starting from the present direction gives a release without a move something valid to store:
    // the same direction, normalised.
    show(vectorNorm(view.document->camera.direction));
    const auto move = [=, &view](pointDef pointer) {
        const vector3dDef direction = vectorNorm(projection.atDepthOf(pointer, aim) - position);
        // A pointer on the camera's own pixel or a zero direction is skipped, so the last usable
        // direction stays.
        if (pointer != tail && direction != vector3dDef{}) {
            show(direction);
            reportPoint(view, direction, "camera dir:");
        }
    };
    const auto release = [=, &view](const dragEndDef&) {
        view.document->camera.direction = *shown;
        addVectorModelerLogFile("camera: dir to :", *shown);
        reportPoint(view, *shown, "camera dir:");
    };
    return {move, release};
}

pressResult grabCamera(ed3dDrawDef& view, pointDef press) {
    const viewProjection projection(view);
    const camera3dDef& camera = view.document->camera;
    const screenPointDef tail = projection.toScreen(camera.position);
    const screenPointDef head = projection.toScreen(cameraAimPoint(camera.position, camera.direction));
    if (isUnderPointer(tail, press)) {
        // When the aim point is out of sight, the tail stands in for it and the band's line has no
        // length.
        return dragPosition(view, tail.pixel, head.inSight ? head.pixel : tail.pixel);
    }
    if (isUnderPointer(head, press)) {
        return dragDirection(view, tail.pixel);
    }
    return noDrag;
}

void camera3dMove(ed3dDrawDef& view, keyCode key) {
    if (key == keys::enter) {
        placeCamera(view, askVector("Camera Position", view.document->camera.position));
        // placeCamera doesn't ask for a redraw, so this does.
        view.host.redrawViews();
    }
}

} // namespace

const modeHandlerDef ed3ddrawCamEv = {.press = grabCamera, .key = camera3dMove};

} // namespace vandrel
