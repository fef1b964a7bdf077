/*
 * Keeps the pointer behind win3d(), which is null outside a run and is dereferenced unchecked, and
 * computes the views' common area.
 */
#include "modeler/main_window/main_window.h"

#include "gui/widgets/input.h"

namespace vandrel {
namespace {

win3dDef* runningWindow = nullptr;

} // namespace

win3dDef& win3d() {
    return *runningWindow;
}

void setWin3d(win3dDef* window) {
    runningWindow = window;
}

graphObjDef viewArea() {
    // Leaves 10 pixels to the window's right edge.
    return {.y = 40,
            .x = 240,
            .width = 530,
            .height = mainWindowHeight - inputHeight() - 50,
            .resizeFlags = follows::all};
}

} // namespace vandrel
