#pragma once

#include "modeler/main_window/main_window.h"

namespace vandrel {

/// Lays out the "Params" panel and puts it into the window.
void addViewParameters(win3dDef& window);

/// Copies the settings of the last visible view into the panel, without drawing it.
void modelerUpdateViewParameters(win3dDef& window);

} // namespace vandrel
