/*
 * Takes messages off the ring one at a time and calls the functions they carry. A handler may run
 * a mainLoop of its own, for a dialog say, so loops nest: the stop flag and the held keys of the
 * outer level are put aside and restored afterwards. Closing the ring ends every level, because
 * that state is never undone.
 */
#include "gui/core/event_loop.h"

#include "gui/core/application.h"
#include "gui/core/window.h"

namespace vandrel {
namespace {

constexpr std::chrono::milliseconds frameTime{16};

// Keeps the picture fresh while messages keep coming, with at least 16 ms between two flushes.
void flushWhenDue(zirovApplication& app) {
    if (std::ranges::any_of(app.windows, &zirovWindow::needsFlush) &&
        std::chrono::steady_clock::now() - app.lastFlush >= frameTime) {
        app.flush();
    }
}

// The surface changes its size here and not when the desktop reports it, so that it always fits the layout.
void followResize(zirovApplication& app, const vdbeMsgDef& message) {
    if (zirovWindow* window = app.findWindow(message.window)) {
        window->resize(message.event.x, message.event.y);
        postRedraw(message.window);
    }
}

void dispatch(zirovApplication& app, const vdbeMsgDef& message) {
    const auto& [redraw, event, close] = message.functions;
    const unsigned outerHeld = std::exchange(app.heldAtEvent, message.heldKeys);
    if (message.event.type == eventType::resize) {
        // Done before the handler runs, so that the handler finds the surface at its new size.
        followResize(app, message);
    }
    if (redraw != nullptr) {
        redraw(message.window);
    }
    if (close != nullptr) {
        close(message.window);
    }
    if (event != nullptr && event(message.window, message.event) == loopAction::stop) {
        app.keepRunning = false;
    }
    app.heldAtEvent = outerHeld;
}

} // namespace

bool waitEvent(int timeout) {
    zirovApplication& app = *zirov_app;
    flushWhenDue(app);
    auto message = app.ring.take(0);
    if (!message && timeout > 0) {
        // Nothing is queued, so even a picture younger than one frame is shown before the wait.
        app.flush();
        message = app.ring.take(timeout);
    }
    if (message) {
        dispatch(app, *message);
    }
    return message.has_value();
}

void mainLoop() {
    // The outer loop may have been told to stop during long work that goes on to show a dialog.
    const bool outerKeepsRunning = std::exchange(zirov_app->keepRunning, true);
    while (!loopIsEnding()) {
        waitEvent(waitForever);
    }
    zirov_app->keepRunning = outerKeepsRunning;
}

bool loopIsEnding() {
    return !zirov_app->keepRunning || zirov_app->ring.closed();
}

// Modifiers come from the event, so a Shift let go before its click is handled still counts. The
// live keys let a running handler notice Escape without taking a message.
bool checkKey(keyCode key) {
    constexpr unsigned liveKeys = held::escape | held::end | held::right;
    const unsigned down = (zirov_app->heldAtEvent & ~liveKeys) | (zirov_app->input.heldKeys() & liveKeys);
    return (down & heldBitOf(key)) != 0;
}

bool shiftHeld() {
    return checkKey(keys::leftShift) || checkKey(keys::rightShift);
}

bool controlHeld() {
    return checkKey(keys::leftControl) || checkKey(keys::rightControl);
}

bool optionHeld() {
    return checkKey(keys::leftOption) || checkKey(keys::rightOption);
}

} // namespace vandrel
