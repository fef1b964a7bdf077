/*
 * Keeps the application's windows and passes their drawing on to the screen. Drawing goes to a
 * surface's drawn image; flush publishes it under the surface's lock and then presents once for
 * all windows.
 */
#include "gui/core/application.h"

namespace vandrel {
namespace {

constexpr windowId hiddenWindowId = 1;
constexpr int hiddenWindowSize = 199;

} // namespace

zirovApplication* zirov_app = nullptr;

void zirovWindow::resize(int width, int height) {
    surfaceDef resized = {.width = width + windowMargin, .height = height + windowMargin};
    resized.pixels.assign(std::size_t{1} * resized.width * resized.height, colorToRgb(colors::lightGrey));
    const pixelRectDef kept = intersection(resized.bounds(), surface->drawn.bounds());
    for (int y = 0; y <= kept.bottom; ++y) {
        std::copy_n(&surface->drawn.at(0, y), kept.right + 1, &resized.at(0, y));
    }
    ++resizeCount;
    // The new image is prepared without the lock, which is held just for the swap.
    const std::lock_guard guard(surface->lock);
    surface->drawn = std::move(resized);
}

zirovApplication::zirovApplication(backEnd& backEndToUse, const fontDef& windowFont)
    : platform(backEndToUse), font(windowFont), input(ring, platform.screen()), colorMap(platform.screen()) {
    // The hidden window must stay first: currentIndex starts at 0, and findWindow skips exactly
    // one entry.
    windows.push_back({.id = hiddenWindowId});
    windows.back().resize(hiddenWindowSize, hiddenWindowSize);
    zirov_app = this;
}

zirovApplication::~zirovApplication() {
    zirov_app = nullptr;
}

zirovWindow* zirovApplication::findWindow(windowId id) {
    const auto found = std::ranges::find(windows.begin() + 1, windows.end(), id, &zirovWindow::id);
    // The pointer goes stale when windows are added or removed.
    return found == windows.end() ? nullptr : &*found;
}

void zirovApplication::flush() {
    bool published = false;
    for (zirovWindow& window : windows) {
        // The flag is cleared for the hidden window too, though it is never published.
        if (std::exchange(window.needsFlush, false) && window.id != hiddenWindowId) {
            const std::lock_guard guard(window.surface->lock);
            published |= window.surface->publish();
        }
    }
    if (published) {
        lastFlush = std::chrono::steady_clock::now();
        platform.present();
    }
}

} // namespace vandrel
