#pragma once

#include "base/core/limits.h"
#include "base/image/raster.h"

namespace vandrel {

/// A 16-bit image. Nothing gives its values a meaning, so the conversions carry only the size.
struct highColorCvsDef {
    int width = 0;
    int height = 0;
    int format = 0;
    trackedVector<std::uint16_t> pixels;
};

/// Null when `imageSizeFits` refuses the size.
[[nodiscard]] inline ownerPtr<highColorCvsDef> newHighColorCvs(int width, int height, int format,
                                                               callSite where = callSite::current()) {
    if (!imageSizeFits(width, height)) {
        return nullptr;
    }
    return newRecord(
        highColorCvsDef{width, height, format, trackedVector<std::uint16_t>(width * height, where)}, where);
}

[[nodiscard]] inline rasterPtr highColorCvsToRaster(const highColorCvsDef& canvas) {
    return newRaster(canvas.width, canvas.height);
}

[[nodiscard]] inline ownerPtr<highColorCvsDef> rasterToHighColorCvs(const rasterDef& raster, int format) {
    return newHighColorCvs(raster.width, raster.height, format);
}

} // namespace vandrel
