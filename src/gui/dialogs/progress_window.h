#pragma once

#include "gui/toolkit/graph_win.h"
#include "gui/widgets/button.h"
#include "gui/widgets/slide.h"

#include <cstdint>
#include <string>

namespace vandrel {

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
    void handleEvents();

    std::string title;
    std::int64_t shownFrom;
    bool stopped = false;
    std::uint32_t lastHandled = 0;
    slideDef bar;
    buttonObjDef stop;
    graphWinDef window;
};

} // namespace vandrel
