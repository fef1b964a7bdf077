#pragma once

#include "base/draw/polygon.h"
#include "base/image/raster.h"

namespace vandrel {

enum class paintTool {
    plot,
    line,
    rectangle,
    ellipse,
    floodFill,
    filledRectangle,
    filledEllipse,
    select,
    paste
};

/// Paints what a drag between two pixels makes with a line, rectangle or ellipse tool. An ellipse is centred
/// on `from`, and a filled rectangle leaves out its last column and row.
void paintShape(rasterDef& raster, paintTool tool, pointDef from, pointDef to, rgbValue color);

/// A copy of the pixels between two corners, without the last column and row.
[[nodiscard]] rasterPtr selectedBlock(const rasterDef& raster, pointDef from, pointDef to);

/// Inverts the rubber band of `tool` between two points of the current window.
void xorBand(paintTool tool, pointDef from, pointDef to);

} // namespace vandrel
