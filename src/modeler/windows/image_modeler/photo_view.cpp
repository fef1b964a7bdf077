/*
 * Draws one photograph with the model's points and edges over it, and turns pointer events into
 * edits of the shared model. An event is first converted to a pixel of the photograph and then
 * handled according to the editor's mode. A press picks or makes a point, and moves and releases
 * count only while a point is selected. A finished edit redraws all views through redrawViews, but
 * a move updates only the view under the pointer.
 */
#include "modeler/windows/image_modeler/photo_view.h"

#include "base/image/raster_ops.h"
#include "gui/graphics/markers.h"
#include "gui/widgets/paint.h"
#include "toolwindows/shared_controls.h"

namespace vandrel {
namespace {

// False before the first image is loaded, when index 0 has nothing behind it. positionsIn doesn't
// check the index, so its callers depend on this test having been made.
bool showsImage(const netImageDef& view) {
    return view.image >= 0 && view.image < countOf(view.editor->model.images);
}

std::vector<pointDef>& positionsIn(const netImageDef& view) {
    return view.editor->model.images[view.image].positions;
}

std::optional<int> pointAt(const netImageDef& view, pointDef pixel) {
    const std::vector<pointDef>& positions = positionsIn(view);
    // Where marks overlap, the point with the lowest index is taken.
    const auto hit = std::ranges::find_if(positions, std::bind_front(isOnMark, pixel));
    return hit == positions.end() ? std::nullopt : std::optional<int>(hit - positions.begin());
}

void moveEvent(netImageDef& view, eventType type, pointDef pixel) {
    std::optional<int>& selected = view.editor->selectedPoint;
    if (type == eventType::press) {
        selected = pointAt(view, pixel);
    } else if (type == eventType::move && selected) {
        positionsIn(view)[*selected] = pixel;
        objDraw(view);
    } else if (type == eventType::release && selected) {
        selected.reset();
        view.redrawViews();
    }
}

// Draws by inverting pixels, so a second call with the same two ends removes the line. Needs a
// selected point.
void toggleRubberBand(const netImageDef& view) {
    const graphObjDef& box = view.head;
    const pointDef from = positionsIn(view)[*view.editor->selectedPoint];
    const pointDef to = view.editor->dragPosition;
    const clipScope clip = clippedTo(box);
    xorLine(box.x + from.x, box.y + from.y, box.x + to.x, box.y + to.y);
}

void addEdgeEvent(netImageDef& view, eventType type, pointDef pixel) {
    markEditorDef& editor = *view.editor;
    const auto hitOrNewPoint = [&] {
        const std::optional<int> hit = pointAt(view, pixel);
        // A new point goes to dragPosition, which is the pressed pixel on a press and the last
        // place of the rubber band on a release.
        return hit ? *hit : imgModelerAddPoint(editor.model, view.image, editor.dragPosition);
    };
    if (type == eventType::press) {
        editor.dragPosition = pixel;
        editor.selectedPoint = hitOrNewPoint();
        toggleRubberBand(view);
    } else if (type == eventType::move && editor.selectedPoint) {
        // The old line must be removed before dragPosition changes, or it would stay on the
        // screen.
        toggleRubberBand(view);
        editor.dragPosition = pixel;
        toggleRubberBand(view);
    } else if (type == eventType::release && editor.selectedPoint) {
        // A click without a drag finds on release the point that the press made, and joins it to
        // itself. That edge keeps a single point from being dropped by imgModelerDelPoint when
        // another one is deleted.
        imgModelerAddEdge(editor.model, *editor.selectedPoint, hitOrNewPoint());
        editor.selectedPoint.reset();
        view.redrawViews();
    }
}

void deleteEvent(netImageDef& view, eventType type, pointDef pixel) {
    if (const std::optional<int> hit = pointAt(view, pixel); hit && type == eventType::press) {
        imgModelerDelPoint(view.editor->model, *hit);
        view.redrawViews();
    }
}

} // namespace

void netImageDraw(netImageDef& view) {
    const graphObjDef& box = view.head;
    fillBox(box, showsImage(view) ? faceColor : colors::black);
    if (!showsImage(view)) {
        return;
    }
    const clipScope clip = clippedTo(box);
    const imgModelerDef& model = view.editor->model;
    // The photograph is cropped and not scaled, so a mark's position plus the corner of the box
    // gives its place on the screen.
    drawRaster(*subRaster(*model.images[view.image].raster, 0, 0, box.width + 1, box.height + 1), box.x,
               box.y);

    const std::vector<pointDef>& positions = positionsIn(view);
    setColor(colors::yellow);
    for (const auto [from, to] : model.edges) {
        putLine(box.x + positions[from].x, box.y + positions[from].y, box.x + positions[to].x,
                box.y + positions[to].y);
    }
    for (int point = 0; point < model.nbPoints(); ++point) {
        // An empty selectedPoint equals no index, so all points are then yellow.
        setColor(point == view.editor->selectedPoint ? colors::green : colors::yellow);
        putBox(box.x + positions[point].x, box.y + positions[point].y, markReach);
    }
}

loopAction netImageEvent(netImageDef& view, const eventDef& event) {
    if (!showsImage(view)) {
        return loopAction::proceed;
    }
    const pointDef pixel = {event.x - view.head.x, event.y - view.head.y};
    switch (view.editor->mode) {
    case markMode::move:
        moveEvent(view, event.type, pixel);
        break;
    case markMode::addEdges:
        addEdgeEvent(view, event.type, pixel);
        break;
    case markMode::deletePoints:
        deleteEvent(view, event.type, pixel);
        break;
    }
    return loopAction::proceed;
}

} // namespace vandrel
