#pragma once

#include "gui/toolkit/graph_obj.h"

namespace vandrel {

/// What a list or tip that is drawn over other objects needs to vanish again.
struct popupDef {
    bool open = false;
    graphObjDef area;
    int savedImage = 0;
    int windowMaxX = 0;
    int windowMaxY = 0;
};

/// Saves the pixels of `area` in its window.
void openPopup(popupDef& popup, const graphObjDef& area);

/// Puts them back, or redraws the window when it was resized meanwhile.
void closePopup(popupDef& popup);

} // namespace vandrel
