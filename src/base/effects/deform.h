#pragma once

#include "base/draw/polygon.h"
#include "base/image/raster.h"

namespace vandrel {

/// Resamples the columns as if the picture were wrapped over `profile`: squeezed where that is steep. A
/// plain copy when the profile has no width or the raster is one pixel across.
[[nodiscard]] rasterPtr deformVerticalRaster(const rasterDef& raster, const polygonDef& profile);

/// The same for the rows.
[[nodiscard]] rasterPtr deformHorizontalRaster(const rasterDef& raster, const polygonDef& profile);

/// Blackens every pixel outside the ellipse.
void ellipseClipRaster(rasterDef& raster, int cx, int cy, int rx, int ry);

/// A black raster of the same size.
[[nodiscard]] rasterPtr mapSphereRaster(const rasterDef& raster);

} // namespace vandrel
