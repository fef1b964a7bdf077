/*
 * Turns the window events of a view into scrolling, view keys and the handlers of the current
 * mode. A press starts a gesture, held in view.gesture, which is either a scroll bar or the drag
 * that the mode's press handler returns. Moves feed that gesture, and the release takes it out and
 * finishes it. While it lasts, keys are ignored and the undo step stays open.
 */
#include "document/editing/undo.h"
#include "editview/interaction/feedback.h"
#include "editview/interaction/mode_table.h"
#include "editview/interaction/view_keys.h"
#include "editview/scroll_bars.h"

namespace vandrel {
namespace {

std::optional<orientation> scrollBarAt(const ed3dDrawDef& view, const eventDef& event) {
    for (const orientation direction : {orientation::vertical, orientation::horizontal}) {
        if (scrollBarOf(view, direction).head.contains(event.x, event.y)) {
            return direction;
        }
    }
    return std::nullopt;
}

void scrollView(ed3dDrawDef& view, orientation direction, const eventDef& event) {
    // The bar is built afresh from the view for each event, so the new position has to be written
    // back by hand. The view is redrawn only if that position really changed.
    scrollObjDef bar = scrollBarOf(view, direction);
    objEvent(bar, event);
    int& position = direction == orientation::vertical ? view.verticalScroll : view.horizontalScroll;
    if (std::exchange(position, bar.position) != bar.position) {
        ed3ddrawDraw(view);
    }
}

modeHandlerDef currentHandler(const ed3dDrawDef& view) {
    const modeDef* mode = currentMode(*view.document);
    // Without a mode or a handler this gives empty functions, which the callers test before they
    // call.
    return mode != nullptr && mode->handler != nullptr ? *mode->handler : modeHandlerDef{};
}

void onPress(ed3dDrawDef& view, const eventDef& event) {
    // Replaces the whole gesture, so nothing of an earlier drag, last move or rubber band carries
    // over. The scroll bars take a press before the mode sees it.
    view.gesture = {.scrollBar = scrollBarAt(view, event)};
    if (view.gesture.scrollBar) {
        scrollView(view, *view.gesture.scrollBar, event);
    } else if (const auto press = currentHandler(view).press) {
        view.gesture.drag = press(view, {event.x, event.y});
    }
}

void onMove(ed3dDrawDef& view, const eventDef& event) {
    viewGestureDef& gesture = view.gesture;
    if (gesture.scrollBar) {
        scrollView(view, *gesture.scrollBar, event);
    } else if (gesture.drag && gesture.drag->move) {
        gesture.lastMove = {event.x, event.y};
        gesture.drag->move(*gesture.lastMove);
        // A rubber band is drawn by inverting what is on screen. A redraw would wipe it, and the
        // next inversion would then draw the old band instead of removing it.
        if (!gesture.rubberBand) {
            ed3ddrawDraw(view);
        }
    }
}

void onRelease(ed3dDrawDef& view, pointDef pointer) {
    // Must come before the gesture is emptied, since the gesture holds the function that removes
    // the band.
    showRubberBand(view, {});
    // Taken out first: a release may open a dialog, whose loop draws this view.
    const viewGestureDef gesture = std::exchange(view.gesture, {});
    if (gesture.scrollBar) {
        scrollView(view, *gesture.scrollBar, {.type = eventType::release, .x = pointer.x, .y = pointer.y});
    } else if (gesture.drag) {
        if (gesture.drag->release) {
            gesture.drag->release({.pointer = pointer, .lastMove = gesture.lastMove});
        }
        // Runs even if the drag has no release function, because its moves redrew at most this
        // view.
        view.host.redrawViews();
    }
}

bool isDragging(const ed3dDrawDef& view) {
    return view.gesture.drag || view.gesture.scrollBar;
}

void onKey(ed3dDrawDef& view, const eventDef& event) {
    // The order matters: a key pressed during a drag or over a scroll bar must not reach
    // handleViewKey, which acts on the view. A key it takes is not passed on to the mode.
    if (isDragging(view) || scrollBarAt(view, event) || handleViewKey(view, event.key)) {
        return;
    }
    if (const auto key = currentHandler(view).key) {
        key(view, event.key);
    }
}

void onSecondaryRelease(ed3dDrawDef& view, const eventDef& event) {
    // Clears the flag whatever follows, so each secondary press counts for one release.
    const bool heldTheGrab = std::exchange(view.secondaryHeld, false);
    const modeDef* mode = currentMode(*view.document);
    if (isDragging(view)) {
        // A drag that began under the secondary button's grab might never hear of its release.
        if (heldTheGrab) {
            onRelease(view, {event.x, event.y});
        }
    } else if (mode != nullptr && mode->partner && !scrollBarAt(view, event)) {
        switchAction(view, *mode->partner);
        // The mode was looked up before the switch, so this tests the action being left, not the
        // partner. The range relies on the order of the enumerators.
        if (isBetween(mode->action, actionCode::faceExtrude, actionCode::faceRotate)) {
            view.host.refresh();
        } else {
            view.host.redrawViews();
        }
    }
}

} // namespace

loopAction ed3ddrawEvent(ed3dDrawDef& view, const eventDef& event) {
    switch (event.type) {
    case eventType::press:
        onPress(view, event);
        break;
    case eventType::move:
        onMove(view, event);
        break;
    case eventType::release:
        onRelease(view, {event.x, event.y});
        break;
    case eventType::key:
        onKey(view, event);
        break;
    case eventType::secondaryPress:
        // Stays false when a drag was already running, so that releasing the secondary button does
        // not end a drag begun before it was pressed.
        view.secondaryHeld = !isDragging(view);
        break;
    case eventType::secondaryRelease:
        onSecondaryRelease(view, event);
        break;
    case eventType::resize:
        break;
    }
    // A gesture ends at a release, a key, or a press that starts no drag; its undo step with it.
    const bool endsGesture = event.type == eventType::release || event.type == eventType::key ||
                             event.type == eventType::press || event.type == eventType::secondaryRelease;
    // A key or a secondary release in the middle of a running drag leaves the undo step open, so
    // the whole drag stays one step.
    if (endsGesture && !isDragging(view)) {
        edit3dCloseUndo(*view.document);
    }
    return loopAction::proceed;
}

} // namespace vandrel
