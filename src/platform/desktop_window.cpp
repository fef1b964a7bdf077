/*
 * Opens one desktop window and keeps it showing its surface's published picture. The surface is
 * shared with the program thread, so its flags and pixels are read under its lock. `present` is
 * the regular entry: it publishes drawing that has waited too long, then updates the screen only
 * if there is a new picture or the window was exposed.
 */
#include "platform/desktop_window.h"

#include "platform/screen_fit.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vandrel {
namespace {

constexpr int titleBarHeight = 20;
constexpr Uint8 backgroundGrey = 0xCC;
constexpr std::chrono::milliseconds longestUnseenDrawing{200};

} // namespace

desktopWindow::desktopWindow(const windowRequestDef& request, const desktopWindow* parent)
    : pointer{.window = request.id, .x = -1, .y = -1}, surface(request.surface) {
    SDL_Rect screen{};
    SDL_GetDisplayBounds(0, &screen);
    SDL_Rect usable = screen;
    SDL_GetDisplayUsableBounds(0, &usable);
    // Panels may cover parts of the screen: the window moves back into what they leave, top left first.
    const int x = std::max(std::min(screen.x + request.x, usable.x + usable.w - request.width), usable.x);
    // SDL places the content, so 20 pixels stay free above it for the title bar: usable space from
    // y 30 keeps the content at 50 or below. `max` comes last, so a window too tall for the space
    // keeps its top visible.
    const int y = std::max(std::min(screen.y + request.y, usable.y + usable.h - request.height),
                           usable.y + titleBarHeight);
    // Hidden until its smallest size and its parent are set, so the desktop knows both when it
    // first shows the window.
    window = SDL_CreateWindow(validUtf8(request.title).c_str(), x, y, request.width, request.height,
                              SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        // `_Exit` skips the destructors of static objects, which the program thread may still be
        // using.
        std::_Exit(EXIT_FAILURE);
    }
    SDL_SetWindowMinimumSize(window, request.width, request.height);
    if (parent != nullptr) {
        SDL_SetWindowModalFor(window, parent->window);
    }
    SDL_ShowWindow(window);
    raise();
}

void desktopWindow::takeFocus() {
    raise();
    SDL_SetWindowInputFocus(window);
}

// The desktop tells the frame's borders only once the window is shown.
void desktopWindow::keepFrameOnScreen() {
    // Checks once, even if SDL cannot tell the borders, and so never moves a window that the user
    // has placed later.
    if (std::exchange(frameChecked, true)) {
        return;
    }
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
        return;
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return;
    }
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &width, &height);
    const int dx = shiftIntoArea(x - left, x + width + right, usable.x, usable.x + usable.w);
    const int dy = shiftIntoArea(y - top, y + height + bottom, usable.y, usable.y + usable.h);
    if (dx != 0 || dy != 0) {
        SDL_SetWindowPosition(window, x + dx, y + dy);
    }
}

// A handler that works for long without polling still gets its progress shown.
void desktopWindow::publishWhenOverdue() {
    const auto now = std::chrono::steady_clock::now();
    // Needs the surface's lock held. The wait starts at the first frame that finds unpublished
    // drawing; at 16 ms a frame, the 13th after it (208 ms) is the first past the limit.
    if (!surface->drawnIsNewer || surface->publishedIsNewer) {
        unpublishedSince.reset();
    } else if (!unpublishedSince) {
        unpublishedSince = now;
    } else if (now - *unpublishedSince >= longestUnseenDrawing) {
        surface->publish();
        unpublishedSince.reset();
    }
}

void desktopWindow::copyToScreen() {
    // A resize replaces SDL's surface, so it is never kept.
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (screen == nullptr) {
        return;
    }
    const std::lock_guard guard(surface->lock);
    const surfaceDef& picture = surface->published;
    // A window that has just grown is larger than its picture: 720 columns in a window of 800
    // leave 80 grey.
    if (picture.width < screen->w || picture.height < screen->h) {
        SDL_FillRect(screen, nullptr,
                     SDL_MapRGB(screen->format, backgroundGrey, backgroundGrey, backgroundGrey));
    }
    if (!picture.pixels.empty()) {
        SDL_ConvertPixels(std::min(picture.width, screen->w), std::min(picture.height, screen->h),
                          SDL_PIXELFORMAT_RGB888, picture.pixels.data(),
                          picture.width * sizeof(std::uint32_t), screen->format->format, screen->pixels,
                          screen->pitch);
    }
}

void desktopWindow::present() {
    std::unique_lock guard(surface->lock);
    publishWhenOverdue();
    const bool changed = std::exchange(surface->publishedIsNewer, false);
    // `copyToScreen` takes the lock itself, so it must be free by then.
    guard.unlock();
    // `exposed` stands first so that it is cleared even when `changed` is set; otherwise the next
    // frame would copy again.
    if (std::exchange(exposed, false) || changed) {
        copyToScreen();
        SDL_UpdateWindowSurface(window);
    }
}

} // namespace vandrel
