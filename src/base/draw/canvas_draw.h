#pragma once

// Drawing into a canvas. Everything is clipped to it; ends and corners may come in either order.

#include "base/draw/polygon.h"
#include "base/image/canvas.h"

namespace vandrel {

void hlineCanvas(canvasDef& canvas, int x1, int y, int x2, colorIndex color);
void vlineCanvas(canvasDef& canvas, int x, int y1, int y2, colorIndex color);

/// May end one pixel short on the minor axis.
void lineCanvas(canvasDef& canvas, int x1, int y1, int x2, int y2, colorIndex color);

/// Filled, with both corners.
void rectCanvas(canvasDef& canvas, int x1, int y1, int x2, int y2, colorIndex color);

/// A radius of 0 gives a line.
void ellipseCanvas(canvasDef& canvas, int cx, int cy, int rx, int ry, colorIndex color);
void discCanvas(canvasDef& canvas, int cx, int cy, int rx, int ry, colorIndex color);

void xorPlotCanvas(canvasDef& canvas, int x, int y, colorIndex value);
void xorEllipseCanvas(canvasDef& canvas, int cx, int cy, int rx, int ry, colorIndex value);

/// A 4-connected line that toggles each of its pixels once.
void xorLineCanvas(canvasDef& canvas, int x1, int y1, int x2, int y2, colorIndex value);

/// For the functions that draw outlines and curves. It borrows the canvas.
[[nodiscard]] lineFunc canvasLines(canvasDef& canvas, colorIndex color);

/// Fills a polygon that runs clockwise on screen, moved down by `dy`, with the pixels of `source`.
/// `texels` holds the position in `source` of each corner.
void drawTexturedPolygon(const polygonDef& polygon, std::span<const pointDef> texels, const canvasDef& source,
                         int dy, canvasDef& target);

} // namespace vandrel
