#pragma once

#include "modeler/main_window/main_window.h"

namespace vandrel {

/// The panel below the parameters: the objects, or the bones, sequences or keyframes of the animated one.
void modeler3dSelectDraw(win3dDef& window);
void modeler3dSelectEvent(win3dDef& window, const eventDef& event);

} // namespace vandrel
