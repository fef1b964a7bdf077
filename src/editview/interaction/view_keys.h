#pragma once

#include "editview/view.h"

namespace vandrel {

/// Serves the keys that move the view's camera or select everything, whatever the tool. False for any other.
bool handleViewKey(ed3dDrawDef& view, keyCode key);

} // namespace vandrel
