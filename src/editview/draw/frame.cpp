/*
 * Draws one view from back to front: scroll bars, scene, tool marks and last the rubber band. The
 * draw type picks the renderer in `drawScene`, and the document's action code can suppress
 * everything but the scroll bars.
 */
#include "editview/draw/overlays.h"
#include "editview/draw/shaded_scene.h"
#include "editview/draw/wire_scene.h"
#include "editview/scroll_bars.h"
#include "gui/core/window.h"
#include "gui/graphics/draw.h"

namespace vandrel {
namespace {

/// The plan tool owns these codes, and shows nothing of the scene.
bool isPlanAction(actionCode action) {
    return action >= actionCode::architecturePlan && action < actionCode::ghostEllipse;
}

void drawScene(ed3dDrawDef& view) {
    // The shaded types return early and so get no scene overlays.
    if (view.drawType == viewDrawType::flatShaded || view.drawType == viewDrawType::textured) {
        drawShadedScene(view);
        return;
    }
    if (view.drawType == viewDrawType::wireHidden) {
        drawHiddenLineScene(view);
    } else {
        drawWireScene(view);
    }
    // Comes after the scene, whose hidden-line image would otherwise cover the marks.
    drawSceneOverlays(view);
}

} // namespace

void ed3ddrawDraw(ed3dDrawDef& view) {
    setDrawWindow(view.head.window);
    for (const orientation direction : {orientation::vertical, orientation::horizontal}) {
        scrollObjDef bar = scrollBarOf(view, direction);
        scrollDraw(bar);
    }
    const pixelRectDef area = view.drawingArea();
    if (view.frozen || area.right <= area.left || area.bottom <= area.top ||
        isPlanAction(view.document->action)) {
        return;
    }
    // Holds until the function returns, so the rubber band is clipped too.
    const clipScope clip(area.left, area.top, area.right, area.bottom);
    drawScene(view);
    drawToolOverlays(view);
    if (view.gesture.rubberBand) {
        view.gesture.rubberBand();
    }
}

} // namespace vandrel
