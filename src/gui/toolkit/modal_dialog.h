#pragma once

#include "gui/toolkit/graph_win.h"

namespace vandrel {

/// Shows `window` centred while it lives. A callback ends `run` by answering `loopAction::stop`.
class modalDialog {
public:
    modalDialog(graphWinDef& window, std::string_view title, int width, int height)
        : id(addWindow(window, placement::centre, placement::centre, title, width, height)) {}
    modalDialog(const modalDialog&) = delete;
    modalDialog& operator=(const modalDialog&) = delete;
    ~modalDialog() { rmWindow(id); }

    void run() const {
        setDrawWindow(id);
        mainBlockLoop();
    }

private:
    windowId id;
};

/// The whole life of a dialog that needs nothing done between opening and running.
inline void runDialog(graphWinDef& window, std::string_view title, int width, int height) {
    modalDialog(window, title, width, height).run();
}

} // namespace vandrel
