#pragma once

#include "base/image/raster.h"

namespace vandrel {

/// Runs the modal "Draw Images" window on `raster`, or on a black picture of 100 x 100 when that is null or
/// has no pixels. Gives the picture shown at Exit, which is never null: there is no Cancel.
[[nodiscard]] rasterPtr imgeditWinOpen(rasterPtr raster);

} // namespace vandrel
