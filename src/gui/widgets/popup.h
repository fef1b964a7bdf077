#pragma once

#include "gui/graphics/screen_image.h"
#include "gui/toolkit/graph_obj.h"

namespace vandrel {

/// What a list or tip that is drawn over other objects needs to vanish again.
struct popupDef {
    bool open = false;
    graphObjDef area;
    screenImage saved;
};

/// Saves the pixels of `area` in its window.
void openPopup(popupDef& popup, const graphObjDef& area);

/// Puts them back. Does nothing when it is not open.
void closePopup(popupDef& popup);

} // namespace vandrel
