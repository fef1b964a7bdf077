#pragma once

#include "gui/toolkit/modal_dialog.h"
#include "support/gui/gui_driver.h"

namespace vandrel {

/// Shows the objects in a window of 400 x 300 until a callback stops its loop or the driver ends.
template <graphObject... Objects>
void showObjects(guiDriver& gui, Objects&... objects) {
    gui.run([&] {
        graphWinDef window;
        addObjects(window, objects...);
        runDialog(window, "Objects", 400, 300);
    });
}

} // namespace vandrel
