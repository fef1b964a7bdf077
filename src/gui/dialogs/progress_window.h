#pragma once

#include "gui/toolkit/graph_win.h"
#include "gui/widgets/button.h"
#include "gui/widgets/slide.h"

#include <cstdint>
#include <string>

namespace vandrel {

/// Lets long work on the program thread hear the desktop: input reaches one window, the other windows are
/// redrawn, and no more than 50 ms pass between two hearings while the work reports.
class desktopHearing {
public:
    /// Hears the desktop now. False once the program is to end.
    [[nodiscard]] bool now(windowId window);

    /// Hears it when 50 ms have passed since it was last heard. False once the program is to end.
    [[nodiscard]] bool whenDue(windowId window);

private:
    std::uint32_t lastHeard = 0;
};

/// What every progress window runs: a bar that moves in steps of a hundredth, a "Stop" button, and the
/// desktop heard at least every 50 ms, so that the other windows are redrawn but take no input. The window
/// that holds it places the bar and the button, adds them to `window` with its own objects, and opens it.
class progressLoop {
public:
    static constexpr int stopWidth = 70;

    progressLoop();
    progressLoop(const progressLoop&) = delete;
    progressLoop& operator=(const progressLoop&) = delete;

    /// Shows `perMille` of the work done, when the bar has that far to move, and hears the desktop when
    /// it is time. False once the user has pressed "Stop", or the program is to end.
    [[nodiscard]] bool advance(int perMille);

    /// Hears the desktop now, as when the window has just opened.
    void handleEvents();

    [[nodiscard]] bool isStopped() const { return stopped; }

    slideDef bar;
    buttonObjDef stop;
    graphWinDef window;

private:
    bool stopped = false;
    desktopHearing hearing;
};

/// Shows how far long work has come, with a button that stops it. The window opens at the first report of
/// work that is long enough to be worth it, and closes with the record. Meanwhile the other windows are
/// redrawn but take no input.
class progressWindow {
public:
    /// Work of fewer than `shownFrom` steps runs without a window.
    progressWindow(std::string title, std::int64_t shownFrom);
    progressWindow(const progressWindow&) = delete;
    progressWindow& operator=(const progressWindow&) = delete;

    /// A `stoppableProgressFunc`: false once the user has pressed "Stop", or the program is to end.
    [[nodiscard]] bool update(std::int64_t done, std::int64_t total);

private:
    std::string title;
    std::int64_t shownFrom;
    progressLoop loop;
};

} // namespace vandrel
