/*
 * Creates and copies true-colour images, handing the caller's call site on to the record.
 */
#include "base/image/raster.h"

#include "base/core/limits.h"

namespace vandrel {

rasterPtr newRaster(int width, int height, rgbValue fill, callSite where) {
    // Has to precede the int product width * height, which sizes the pixel store.
    if (!imageSizeFits(width, height)) {
        return nullptr;
    }
    return newRecord(rasterDef{width, height, trackedVector<rgbValue>(width * height, fill, where)}, where);
}

rasterPtr dupRaster(const rasterDef& raster, callSite where) {
    return newRecord(raster, where);
}

rasterPtr dupRaster(const rasterPtr& raster, callSite where) {
    return raster ? dupRaster(*raster, where) : nullptr;
}

} // namespace vandrel
