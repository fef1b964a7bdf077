#pragma once

#include "base/image/canvas.h"

#include <array>
#include <cstdint>

namespace vandrel {

/// Turned counterclockwise by 1 to 90 degrees, with transparent corners. Null for any other angle and for a
/// result whose size is refused: the caller then keeps the picture it has.
[[nodiscard]] rasterPtr rotateRaster(const rasterDef& raster, int degrees);
[[nodiscard]] canvasPtr rotateCanvas(const canvasDef& canvas, int degrees);

/// The size of what `rotateRaster` gives for an angle of 1 to 90 degrees, which may pass `imageSizeFits`.
[[nodiscard]] std::array<std::int64_t, 2> rotatedSize(const rasterDef& raster, int degrees);

/// An exact quarter turn counterclockwise.
[[nodiscard]] rasterPtr rotate90Raster(const rasterDef& raster);

} // namespace vandrel
