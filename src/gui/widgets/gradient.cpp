#include "gui/widgets/gradient.h"

#include "base/core/fixed.h"
#include "gui/widgets/paint.h"

namespace vandrel {

namespace {

rgbValue lineColor(const ditherRgbDef& gradient, int line, int lineCount) {
    const auto channel = [&](int (*channelOf)(rgbValue)) {
        const fixed step = (channelOf(gradient.second) - channelOf(gradient.first)) * fixedOne / lineCount;
        return (channelOf(gradient.first) * fixedOne + line * step) >> fixedShift;
    };
    return packRgb(channel(redOf), channel(greenOf), channel(blueOf));
}

} // namespace

void ditherRgbDraw(ditherRgbDef& gradient) {
    const rasterPtr raster = newRaster(gradient.head.width, gradient.head.height, gradient.first);
    if (!raster) {
        return;
    }
    for (int y = 0; y < raster->height && gradient.first != gradient.second; ++y) {
        for (int x = 0; x < raster->width; ++x) {
            raster->at(x, y) = gradient.horizontal ? lineColor(gradient, x, raster->width)
                                                   : lineColor(gradient, y, raster->height);
        }
    }
    drawRaster(*raster, gradient.head.x, gradient.head.y);
}

} // namespace vandrel
