/*
 * Blends two colours pixel by pixel into a raster built anew at each draw, then paints it at the
 * object's corner.
 */
#include "gui/widgets/gradient.h"

#include "base/image/color_blend.h"
#include "gui/widgets/paint.h"

namespace vandrel {

void ditherRgbDraw(ditherRgbDef& gradient) {
    const rasterPtr raster = newRaster(gradient.head.width, gradient.head.height, gradient.first);
    if (!raster) {
        return;
    }
    // Equal colours skip the blending, since the raster was created with the first one.
    for (int y = 0; y < raster->height && gradient.first != gradient.second; ++y) {
        for (int x = 0; x < raster->width; ++x) {
            raster->at(x, y) = gradient.horizontal
                                   ? blendRgb(gradient.first, gradient.second, x, raster->width)
                                   : blendRgb(gradient.first, gradient.second, y, raster->height);
        }
    }
    drawRaster(*raster, gradient.head.x, gradient.head.y);
}

} // namespace vandrel
