#pragma once

#include "editview/view.h"

namespace vandrel {

/// "wire, all", "wire, visible" and "border": the background picture, the grid and the objects.
void drawWireScene(const ed3dDrawDef& view);

} // namespace vandrel
