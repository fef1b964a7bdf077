/*
 * Turns the two ends of a drag into painted pixels, a copied block or a rubber band. paintShape
 * works in raster pixels and xorBand in window points, but both take an ellipse's centre from the
 * first end and a block's corners from the two, so the band foretells the shape. Blocks accept
 * their corners in any order, as boundsOf sorts them.
 */
#include "imgedit/widgets/paint_tools.h"

#include "base/draw/raster_draw.h"
#include "base/image/raster_ops.h"
#include "gui/graphics/draw.h"

#include <cstdlib>

namespace vandrel {
namespace {

extentDef boundsOf(pointDef a, pointDef b) {
    return {.min = {std::min(a.x, b.x), std::min(a.y, b.y)}, .max = {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

pointDef distances(pointDef a, pointDef b) {
    return {std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

void outlineBlock(rasterDef& raster, const extentDef& block, rgbValue color) {
    const auto [low, high] = block;
    drawPolygon({{low, {high.x, low.y}, high, {low.x, high.y}}}, 0, 0,
                [&](int x1, int y1, int x2, int y2) { lineRaster(raster, x1, y1, x2, y2, color); });
}

// From (2, 3) to (5, 7) this fills columns 2 to 4 and rows 3 to 6. The block must lie inside the
// raster, as subspan requires.
void fillBlock(rasterDef& raster, const extentDef& block, rgbValue color) {
    for (int y = block.min.y; y < block.max.y; ++y) {
        std::ranges::fill(raster.row(y).subspan(block.min.x, block.max.x - block.min.x), color);
    }
}

/// Every pixel of the outline once, the corners too.
void xorRectangle(const extentDef& box) {
    const auto [low, high] = box;
    // In a flat box two opposite edges would fall on the same pixels and cancel each other.
    if (low.x == high.x || low.y == high.y) {
        xorLine(low.x, low.y, high.x, high.y);
        return;
    }
    // Each edge stops one pixel short of the next corner: an outline of 4 x 3 gets 3 + 2 + 3 + 2 =
    // 10 pixels.
    xorLine(low.x, low.y, high.x - 1, low.y);
    xorLine(high.x, low.y, high.x, high.y - 1);
    xorLine(high.x, high.y, low.x + 1, high.y);
    xorLine(low.x, high.y, low.x, low.y + 1);
}

} // namespace

void paintShape(rasterDef& raster, paintTool tool, pointDef from, pointDef to, rgbValue color) {
    const pointDef radii = distances(from, to);
    switch (tool) {
    case paintTool::line:
        return lineRaster(raster, from.x, from.y, to.x, to.y, color);
    case paintTool::rectangle:
        return outlineBlock(raster, boundsOf(from, to), color);
    case paintTool::filledRectangle:
        return fillBlock(raster, boundsOf(from, to), color);
    case paintTool::ellipse:
        return ellipseRaster(raster, from.x, from.y, radii.x, radii.y, color);
    case paintTool::filledEllipse:
        return discRaster(raster, from.x, from.y, radii.x, radii.y, color);
    default:
        return;
    }
}

rasterPtr selectedBlock(const rasterDef& raster, pointDef from, pointDef to) {
    const pointDef corner = boundsOf(from, to).min;
    // Corners (7, 2) and (3, 5) give the 4 x 3 block at (3, 2).
    const pointDef size = distances(from, to);
    return subRaster(raster, corner.x, corner.y, size.x, size.y);
}

void xorBand(paintTool tool, pointDef from, pointDef to) {
    if (tool == paintTool::line) {
        xorLine(from.x, from.y, to.x, to.y);
    } else if (tool == paintTool::ellipse || tool == paintTool::filledEllipse) {
        const pointDef radii = distances(from, to);
        xorArcEllipse(from.x, from.y, radii.x, radii.y, 0, 360);
    } else {
        xorRectangle(boundsOf(from, to));
    }
}

} // namespace vandrel
