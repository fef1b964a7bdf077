#pragma once

// Drawing into a raster. Everything is clipped to it, and colours are stored as they are given.

#include "base/image/raster.h"

namespace vandrel {

void plotRaster(rasterDef& raster, int x, int y, rgbValue color);

/// May end one pixel short on the minor axis.
void lineRaster(rasterDef& raster, int x1, int y1, int x2, int y2, rgbValue color);

/// A radius of 0 gives a line.
void ellipseRaster(rasterDef& raster, int cx, int cy, int rx, int ry, rgbValue color);
void discRaster(rasterDef& raster, int cx, int cy, int rx, int ry, rgbValue color);

/// Recolours the 4-connected region of equal pixels around (x, y).
void fillRaster(rasterDef& raster, int x, int y, rgbValue color);

} // namespace vandrel
