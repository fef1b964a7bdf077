#pragma once

#include "base/image/raster.h"

namespace vandrel {

/// Asks for a size and a colour ramp, and makes a plasma. Null after Cancel and for a refused size.
[[nodiscard]] rasterPtr plasmaWinEdit();

} // namespace vandrel
