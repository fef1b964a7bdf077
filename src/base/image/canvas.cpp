/*
 * Builds images of palette indices and converts them to and from true colour. Each conversion
 * first makes an image of the same size, then overwrites its pixels in storage order, so no
 * coordinates are needed.
 */
#include "base/image/canvas.h"

#include "base/core/limits.h"

#include <algorithm>

namespace vandrel {

canvasPtr newCanvas(int width, int height, colorIndex fill, callSite where) {
    if (!imageSizeFits(width, height)) {
        return nullptr;
    }
    // The product is taken in int and sizes the pixel store, so the size check has to come before
    // it.
    return newRecord(canvasDef{.width = width,
                               .height = height,
                               .pixels = trackedVector<colorIndex>(width * height, fill, where)},
                     where);
}

rasterPtr canvasToRaster(const canvasDef& canvas) {
    rasterPtr raster = newRaster(canvas.width, canvas.height);
    std::ranges::transform(canvas.pixels, raster->pixels.begin(), [](colorIndex c) { return colorToRgb(c); });
    return raster;
}

canvasPtr rasterToCanvas(const rasterDef& raster) {
    canvasPtr canvas = newCanvas(raster.width, raster.height);
    std::ranges::transform(raster.pixels, canvas->pixels.begin(), [](rgbValue v) { return rgbToColor(v); });
    return canvas;
}

} // namespace vandrel
