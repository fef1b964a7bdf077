#pragma once

#include "modeler/main_window/main_window.h"

namespace vandrel {

/// The main window's first look at every key.
keyResult win3dShortcut(win3dDef& window, keyCode key);

} // namespace vandrel
