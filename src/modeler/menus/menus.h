#pragma once

#include "modeler/main_window/main_window.h"

namespace vandrel {

/// Gives the main window's menus their items.
void fillMenus(win3dDef& window);

} // namespace vandrel
