#pragma once

#include "base/image/raster.h"
#include "gui/toolkit/graph_obj.h"
#include "gui/widgets/popup.h"

#include <string>
#include <vector>

namespace vandrel {

/// An item without a label is a separator.
struct menuItemDef {
    std::string label;
    callbackFunc<> callback;
};

/// A drop-down menu: press its arrow, drag, release on an item.
struct menuObjDef {
    graphObjDef head;
    std::string label;
    rasterDef icon;
    std::vector<menuItemDef> items;
    int highlighted = 0; ///< Kept between openings.
    popupDef list;
};

/// The box that opens the menu.
[[nodiscard]] graphObjDef menuArrowPos(const menuObjDef& menu);

/// Where the open list lies.
[[nodiscard]] graphObjDef menuListPos(const menuObjDef& menu);

void menuDraw(menuObjDef& menu);
loopAction menuEvent(menuObjDef& menu, const eventDef& event);

template <>
inline constexpr objectKindDef<menuObjDef> objectKind<menuObjDef> = {menuDraw, menuEvent};

} // namespace vandrel
