#pragma once

#include "base/image/raster.h"

namespace vandrel {

/// Asks for the parameters, which are kept, and makes a clouded sky. Null after Cancel and for a refused
/// size.
[[nodiscard]] rasterPtr cloudWinOpen();

} // namespace vandrel
