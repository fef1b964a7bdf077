#pragma once

#include "platform/back_end.h"

#include <SDL.h>

#include <chrono>

namespace vandrel {

/// One real window, showing a surface. For the platform thread only.
class desktopWindow {
public:
    /// Stays above `parent`, which may be null. Ends the process when the desktop refuses the window.
    desktopWindow(const windowRequestDef& request, const desktopWindow* parent);
    desktopWindow(const desktopWindow&) = delete;
    desktopWindow& operator=(const desktopWindow&) = delete;
    ~desktopWindow() { SDL_DestroyWindow(window); }

    [[nodiscard]] int id() const { return pointer.window; }
    [[nodiscard]] Uint32 desktopId() const { return SDL_GetWindowID(window); }
    [[nodiscard]] SDL_Window* handle() const { return window; }

    void raise() { SDL_RaiseWindow(window); }
    /// Raises the window and gives it the keyboard, which a closing window may leave with none when no
    /// window manager hands it on.
    void takeFocus();
    void resize(int width, int height) { SDL_SetWindowSize(window, width, height); }
    void expose() { exposed = true; }
    /// Moves the window back where its frame crosses the edge of the screen; once, when first shown.
    void keepFrameOnScreen();

    /// Shows the surface if the screen lacks anything of it.
    void present();

    pointerDef pointer; ///< Where the pointer was seen last.

private:
    void publishWhenOverdue();
    void copyToScreen();

    SDL_Window* window = nullptr;
    std::shared_ptr<windowSurfaceDef> surface;
    bool exposed = false;
    bool frameChecked = false;
    std::optional<std::chrono::steady_clock::time_point> unpublishedSince;
};

} // namespace vandrel
