#pragma once

// The state behind the window and graphics API. Only `gui/core`, `gui/graphics` and the icon painter look
// inside.

#include "base/core/id_list.h"
#include "gui/core/input_translator.h"
#include "gui/core/screen_colors.h"
#include "platform/font.h"

namespace vandrel {

struct zirovWindow {
    windowId id = noWindow;
    windowFuncsDef functions;
    std::shared_ptr<windowSurfaceDef> surface = std::make_shared<windowSurfaceDef>();
    rgbValue color = 0;
    pixelRectDef clip;
    int resizeCount = 0;
    bool needsFlush = false;

    /// Gives the surface the pixels of a window of this size, keeping what is drawn.
    void resize(int width, int height);
};

struct screenImageDef {
    int width = 0;
    int height = 0;
    trackedVector<std::uint32_t> pixels; ///< 0xFFRRGGBB, or 0 where nothing is drawn.
    windowId grabbedFrom = noWindow;
    int resizeCountAtGrab = 0;
};

/// There is one at a time. The ring and the translator are shared; the rest is the program thread's.
struct zirovApplication {
    zirovApplication(backEnd& backEndToUse, const fontDef& windowFont);
    zirovApplication(const zirovApplication&) = delete;
    zirovApplication& operator=(const zirovApplication&) = delete;
    ~zirovApplication();

    zirovWindow& currentWindow() { return windows[currentIndex]; }

    /// Null when the window is not open.
    [[nodiscard]] zirovWindow* findWindow(windowId id);

    /// Hands what has been drawn to the screen.
    void flush();

    backEnd& platform;
    fontDef font;
    eventRing ring;
    inputTranslator input;
    screenColorMap colorMap;

    /// In opening order, after a hidden one that takes the drawing meant for windows that are not open.
    std::vector<zirovWindow> windows;
    int currentIndex = 0;
    windowId nextWindowId = 2;
    std::chrono::steady_clock::time_point lastFlush;
    idList<screenImageDef> images;

    bool keepRunning = true;  ///< Of the innermost `mainLoop`.
    unsigned heldAtEvent = 0; ///< The keys held at the event being handled.
};

/// Null before and after the application's life.
extern zirovApplication* zirov_app;

} // namespace vandrel
