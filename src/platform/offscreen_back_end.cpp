/*
 * Keeps the state of a pretended desktop behind one mutex, so that several threads can use it.
 * `run` registers the listener and sleeps until `quit`; `changed` wakes both that sleep and a
 * `resizeWindow` that waits for a listener. Window requests, cursor and clipboard are just stored
 * for reading back.
 */
#include "platform/offscreen_back_end.h"

namespace vandrel {

std::vector<windowRequestDef> offscreenBackEnd::windows() const {
    const std::lock_guard guard(lock);
    return openWindows;
}

cursorDef offscreenBackEnd::cursor() const {
    const std::lock_guard guard(lock);
    return shownCursor;
}

void offscreenBackEnd::run(inputListener& listener) {
    std::unique_lock guard(lock);
    runningListener = &listener;
    changed.notify_all();
    // The condition is tested before sleeping, so a `quit` that came before `run` is not lost.
    changed.wait(guard, [this] { return quitting; });
}

void offscreenBackEnd::quit() {
    const std::lock_guard guard(lock);
    quitting = true;
    changed.notify_all();
}

void offscreenBackEnd::openWindow(windowRequestDef request) {
    const std::lock_guard guard(lock);
    openWindows.push_back(std::move(request));
}

void offscreenBackEnd::closeWindow(int id) {
    const std::lock_guard guard(lock);
    std::erase_if(openWindows, [id](const windowRequestDef& window) { return window.id == id; });
}

void offscreenBackEnd::resizeWindow(int id, int width, int height) {
    std::unique_lock guard(lock);
    changed.wait(guard, [this] { return runningListener != nullptr; });
    // Runs with `lock` held, so the handler must not call this object's locking methods.
    runningListener->windowResized(id, width, height);
}

void offscreenBackEnd::setCursor(const cursorDef& cursor) {
    const std::lock_guard guard(lock);
    shownCursor = cursor;
}

void offscreenBackEnd::setClipboard(std::string text) {
    const std::lock_guard guard(lock);
    clipboardText = std::move(text);
}

// None until the first `setClipboard`.
std::optional<std::string> offscreenBackEnd::clipboard() {
    const std::lock_guard guard(lock);
    return clipboardText;
}

} // namespace vandrel
