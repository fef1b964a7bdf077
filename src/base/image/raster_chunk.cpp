/*
 * Stores a raster as width, height and 32-bit pixels, and reads it back in that order.
 */
#include "base/image/raster_chunk.h"

namespace vandrel {

void writeRasterChunk(byteWriter& out, const rasterDef& raster) {
    writeChunk(out, rasterTag, [&] {
        out.i32(raster.width);
        out.i32(raster.height);
        for (const rgbValue pixel : raster.pixels) {
            out.u32(pixel);
        }
    });
}

rasterPtr readRasterChunk(byteReader& payload) {
    const int width = payload.i32();
    const int height = payload.i32();
    // The 64-bit product is compared with the bytes at hand before anything is allocated, so a
    // size beyond its data gives null.
    rasterPtr raster = payload.holds(std::int64_t{width} * height, 4) ? newRaster(width, height) : nullptr;
    if (raster) {
        for (rgbValue& pixel : raster->pixels) {
            pixel = payload.u32();
        }
    }
    return raster;
}

} // namespace vandrel
