#pragma once

#include "editview/view.h"

namespace vandrel {

/// The modal "View Config." window: draw type, projection, light, zoom and background of one view.
void ed3ddrawCfgWinOpen(ed3dDrawDef& view);

} // namespace vandrel
