#pragma once

#include "base/image/raster.h"

namespace vandrel {

/// Asks for the weights of the channels and makes `raster` grey with them.
void askMonochrome(rasterDef& raster);

/// Asks for a colour ramp and a channel, and on Ok gives each pixel the ramp's colour at that channel's
/// value.
void applyPaletteWin(rasterDef& raster);

} // namespace vandrel
