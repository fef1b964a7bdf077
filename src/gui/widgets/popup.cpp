/*
 * Keeps a copy of the pixels under a popup, so that closing needs no redraw of the objects below.
 */
#include "gui/widgets/popup.h"

namespace vandrel {

void openPopup(popupDef& popup, const graphObjDef& area) {
    // An earlier opening is undone first, or its saved pixels would be lost.
    closePopup(popup);
    setDrawWindow(area.window);
    popup = {.open = true,
             .area = area,
             .saved = getImage(area.x, area.y, area.x + area.width, area.y + area.height)};
}

void closePopup(popupDef& popup) {
    if (popup.open) {
        setDrawWindow(popup.area.window);
        putImage(popup.saved, popup.area.x, popup.area.y);
        popup = {};
    }
}

} // namespace vandrel
