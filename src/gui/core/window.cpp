/*
 * Opens, closes and selects windows by keeping three parties in step: the application's list, the
 * input translator and the platform. Functions of a window are not called here but queued in the
 * ring, so they run from the event loop. Sizes in the list leave out the margin, while the
 * platform's include it.
 */
#include "gui/core/window.h"

#include "gui/core/application.h"

namespace vandrel {
namespace {

constexpr int screenMargin = 20;

/// Where the window's frame starts along one axis. A frame that would cross the far edge moves back; one
/// larger than the screen starts at the near edge.
int placeAlongAxis(placement mode, placement nearSide, placement farSide, int size, int screenSize) {
    const int frame = size + windowMargin;
    // On a screen of 1000, a size of 300 asks for 20, 700 or 350. The frame of 302 then moves the
    // 700 back to 698.
    const int asked = mode == nearSide  ? screenMargin
                      : mode == farSide ? screenSize - size
                                        : (screenSize - size) / 2;
    return std::max(std::min(asked, screenSize - frame), 0);
}

} // namespace

windowId openWindow(placement hMode, placement vMode, std::string_view title, int width, int height,
                    const windowFuncsDef& functions) {
    zirovApplication& app = *zirov_app;
    const windowId id = app.nextWindowId++;
    app.windows.push_back({.id = id, .functions = functions});
    app.currentIndex = countOf(app.windows) - 1;
    app.currentWindow().resize(width, height);
    // The window is listed and known to the translator before the platform shows it, so its first
    // events already find their target.
    app.input.addWindow(id, functions.event, width, height);
    postRedraw(id);

    const screenDef screen = app.input.screen();
    app.platform.openWindow({
        .id = id,
        .title = std::string(title),
        .x = placeAlongAxis(hMode, placement::left, placement::right, width, screen.width),
        .y = placeAlongAxis(vMode, placement::top, placement::bottom, height, screen.height),
        .width = width + windowMargin,
        .height = height + windowMargin,
        .surface = app.currentWindow().surface,
    });
    return id;
}

void closeWindow(windowId id) {
    const zirovWindow* window = zirov_app != nullptr ? zirov_app->findWindow(id) : nullptr;
    if (window == nullptr) {
        return;
    }
    zirovApplication& app = *zirov_app;
    // Copied now, because the erase below destroys the entry.
    const windowFunc close = window->functions.close;
    // Comes before the close message is posted, so that no input can be queued behind it.
    app.input.removeWindow(id);
    app.platform.closeWindow(id);
    std::erase_if(app.windows, [id](const zirovWindow& listed) { return listed.id == id; });
    // Closing the last of three windows while it is current makes the one before it current.
    app.currentIndex = std::min(app.currentIndex, countOf(app.windows) - 1);

    app.ring.postVdBeMsg({.functions = {.close = close}, .window = id});
    // What a dialog has changed shows through this redraw: a kept surface is never exposed.
    for (const zirovWindow& remaining : app.windows) {
        postRedraw(remaining.id);
    }
}

void setDrawWindow(windowId id) {
    const zirovWindow* window = zirov_app->findWindow(id);
    zirov_app->currentIndex = window != nullptr ? static_cast<int>(window - zirov_app->windows.data()) : 0;
}

// Only asks the platform. The surface and the layout follow when the new size comes back as a
// resize event.
void setWindowSizes(windowId id, int width, int height) {
    zirov_app->platform.resizeWindow(id, width + windowMargin, height + windowMargin);
}

int screenWidth() {
    return zirov_app->input.screen().width;
}

int screenHeight() {
    return zirov_app->input.screen().height;
}

void raiseWindow(windowId id) {
    zirov_app->platform.raiseWindow(id);
}

// An id that is not open is ignored. Several calls before the redraw runs leave one message in the
// ring.
void postRedraw(windowId id) {
    if (const zirovWindow* window = zirov_app->findWindow(id)) {
        zirov_app->ring.postVdBeMsg({.functions = {.redraw = window->functions.redraw}, .window = id});
    }
}

} // namespace vandrel
