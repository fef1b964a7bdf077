#pragma once

#include "base/image/raster.h"

namespace vandrel {

/// Shows as much of `raster` as fits the screen in a modal window, from which all of it can be saved.
void rstWinOpen(const rasterDef& raster);

} // namespace vandrel
