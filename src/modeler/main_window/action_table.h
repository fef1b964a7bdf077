#pragma once

#include "modeler/main_window/main_window.h"

namespace vandrel {

/// Turns the document's action into the selector, the tool panel, the kind of selection and the status text.
/// It draws nothing. An action that cannot be entered is replaced by one that can.
void changeActionCallback(win3dDef& window);

} // namespace vandrel
