/*
 * Turns reports of the pointer, keys and window sizes into ring messages that carry the target
 * window's event function. It remembers the one press in progress, so that each press it has
 * queued is followed by a release unless its window goes away or the ring is full. One lock guards
 * the windows, the press and the screen, and the ring's own lock is taken inside it. The held keys
 * are atomic and need no lock.
 */
#include "gui/core/input_translator.h"

namespace vandrel {

keyCode convertKeyCode(namedKey key) {
    switch (key) {
    case namedKey::backspace:
        return keys::backspace;
    case namedKey::tab:
        return keys::tab;
    case namedKey::enter:
        return keys::enter;
    case namedKey::escape:
        return keys::escape;
    case namedKey::right:
        return keys::right;
    case namedKey::left:
        return keys::left;
    case namedKey::up:
        return keys::up;
    case namedKey::down:
        return keys::down;
    case namedKey::pageUp:
        return keys::pageUp;
    case namedKey::pageDown:
        return keys::pageDown;
    case namedKey::home:
        return keys::home;
    case namedKey::end:
        return keys::end;
    case namedKey::insert:
        return keys::insert;
    case namedKey::del:
        return keys::del;
    case namedKey::f11:
        return 0;
    default:
        // Counts from f1, which gives function(1), so the function keys must follow one another in
        // namedKey.
        return keys::function(static_cast<int>(key) - static_cast<int>(namedKey::f1) + 1);
    }
}

unsigned heldBitOf(keyCode key) {
    switch (key) {
    case keys::leftShift:
        return held::leftShift;
    case keys::rightShift:
        return held::rightShift;
    case keys::leftControl:
        return held::leftControl;
    case keys::rightControl:
        return held::rightControl;
    case keys::leftOption:
        return held::leftOption;
    case keys::rightOption:
        return held::rightOption;
    case keys::escape:
        return held::escape;
    case keys::end:
        return held::end;
    case keys::right:
        return held::right;
    default:
        return 0;
    }
}

// The size given here is also the smallest that windowResized will ever report for this window.
void inputTranslator::addWindow(windowId id, windowEventFunc event, int width, int height) {
    const std::lock_guard guard(lock);
    // A tool opens its dialog on the press, and the desktop may never tell its window of the release.
    endPress();
    views[id] = {.event = event, .minWidth = width, .minHeight = height, .width = width, .height = height};
}

void inputTranslator::removeWindow(windowId id) {
    const std::lock_guard guard(lock);
    views.erase(id);
    // Forgotten without a release, since the window that would get it is gone.
    if (press && press->at.window == id) {
        press.reset();
    }
}

screenDef inputTranslator::screen() const {
    const std::lock_guard guard(lock);
    return lastScreen;
}

// The caller holds the lock. False when the window is not listed or the ring is full, and then
// nothing is queued.
bool inputTranslator::post(eventType type, pointerDef at, keyCode key) {
    const auto view = views.find(at.window);
    return view != views.end() && ring.postVdBeMsg({.functions = {.event = view->second.event},
                                                    .window = at.window,
                                                    .event = {.type = type, .x = at.x, .y = at.y, .key = key},
                                                    .heldKeys = heldNow});
}

// Posts the release at the pointer's last known place in the window of the press. Does nothing
// when no button is down, so callers need not check. The caller holds the lock.
void inputTranslator::endPress() {
    if (press) {
        post(press->button == pointerButton::primary ? eventType::release : eventType::secondaryRelease,
             press->at);
        press.reset();
    }
}

void inputTranslator::buttonPressed(pointerDef at, pointerButton button) {
    const std::lock_guard guard(lock);
    // While one button is down the other is ignored, and buttonReleased skips its release too.
    if (press && press->button != button) {
        return;
    }
    // A second press of the same button means that its release was missed, so that is posted
    // first.
    endPress();
    // A press that could not be queued is not remembered, so no moves or release follow it.
    if (post(button == pointerButton::primary ? eventType::press : eventType::secondaryPress, at)) {
        press = {.button = button, .at = at};
    }
}

void inputTranslator::buttonReleased(pointerDef at, pointerButton button) {
    const std::lock_guard guard(lock);
    if (press && press->button == button) {
        // Let go over another window, the button is reported at the last place inside its own.
        if (at.window == press->at.window) {
            press->at = at;
        }
        endPress();
    }
}

void inputTranslator::pointerMoved(pointerDef at) {
    const std::lock_guard guard(lock);
    // Moves are reported only during a drag with the primary button, and only inside the window
    // where it began.
    if (press && press->button == pointerButton::primary && at.window == press->at.window) {
        press->at = at;
        post(eventType::move, at);
    }
}

void inputTranslator::pointerLost() {
    const std::lock_guard guard(lock);
    endPress();
}

void inputTranslator::postKey(pointerDef at, keyCode key) {
    const std::lock_guard guard(lock);
    post(eventType::key, at, key);
}

void inputTranslator::textTyped(pointerDef at, std::string_view text) {
    // Sends one key message a byte, so a character of several UTF-8 bytes arrives as several. The
    // unsigned type keeps bytes above 127 positive. The lock is not held here, because postKey
    // takes it and it cannot be taken twice.
    for (const unsigned char byte : text) {
        postKey(at, byte);
    }
}

void inputTranslator::keyPressed(pointerDef at, namedKey key) {
    postKey(at, convertKeyCode(key));
}

void inputTranslator::controlLetterPressed(pointerDef at, char letter) {
    postKey(at, keys::control(letter));
}

void inputTranslator::windowResized(int window, int width, int height) {
    const std::lock_guard guard(lock);
    const auto found = views.find(window);
    if (found == views.end()) {
        return;
    }
    zirovView& view = found->second;
    // Tiling window managers ignore a minimum size.
    const int newWidth = std::max(width - windowMargin, view.minWidth);
    const int newHeight = std::max(height - windowMargin, view.minHeight);
    // With a minimum width of 300, a reported 302 gives 300, and so does 250. The new size is
    // stored only once it is queued, so after a full ring the next report tries again. The message
    // carries it in x and y.
    if ((newWidth != view.width || newHeight != view.height) &&
        post(eventType::resize, {window, newWidth, newHeight})) {
        view.width = newWidth;
        view.height = newHeight;
    }
}

void inputTranslator::screenChanged(int width, int height, colorSpace space) {
    const std::lock_guard guard(lock);
    lastScreen.width = width;
    lastScreen.height = height;
    lastScreen.space = space;
}

} // namespace vandrel
