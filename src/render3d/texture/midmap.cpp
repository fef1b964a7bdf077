/*
 * Builds textures as chains of ever smaller canvases, turns them into slope maps, and stores and
 * loads them. Building works on true-colour rasters and dithers a copy for each level. Only level
 * 0 goes into a chunk, and reading builds the other levels again from it.
 */
#include "render3d/texture/midmap.h"

#include "base/image/raster_chunk.h"
#include "base/image/raster_ops.h"

namespace vandrel {
namespace {

// Halving stops once the shorter side is this small: 64 x 16 gives 32 x 8 and 16 x 4, three levels
// in all.
constexpr int smallestSide = 4;

// Takes its own copy, because dithering changes the raster and the caller still halves the
// original.
canvasDef ditheredLevel(rasterDef raster) {
    ditherRaster(raster);
    return std::move(*rasterToCanvas(raster));
}

canvasDef slopesOf(const canvasDef& heights) {
    // Keeps the low four bits of the two's complement, so 3 stays 3 and -3 becomes 13.
    const auto nibble = [](int difference) { return std::clamp(difference, -7, 7) & 0x0F; };
    canvasDef slopes = heights;
    for (int y = 0; y < heights.height; ++y) {
        for (int x = 0; x < heights.width; ++x) {
            const int here = heights.at(x, y);
            // Reads the untouched heights, not the slopes written so far. A texel of 10 below a 7
            // and to the right of a 12 has the differences 3 and -2, stored as 3 * 16 + 14 = 62.
            // The first row and column are compared with themselves and give 0.
            slopes.at(x, y) = nibble(here - heights.at(x, std::max(y - 1, 0))) << 4 |
                              nibble(here - heights.at(std::max(x - 1, 0), y));
        }
    }
    return slopes;
}

} // namespace

std::shared_ptr<midmapDef> newMidmap(const rasterDef& raster, callSite where) {
    if (raster.empty()) {
        return nullptr;
    }
    ownerPtr<midmapDef> midmap = newRecord(midmapDef{}, where);
    midmap->levels.push_back(ditheredLevel(raster));
    // Each level is halved from the undithered one before it, so that the errors do not add up.
    rasterPtr half;
    for (const rasterDef* last = &raster; std::min(last->width, last->height) > smallestSide;
         last = half.get()) {
        // The previous half is released only after the new one has been computed from it.
        half = halfRaster(*last);
        midmap->levels.push_back(ditheredLevel(*half));
    }
    return midmap;
}

std::shared_ptr<midmapDef> dupMidmap(const midmapDef& midmap, callSite where) {
    return newRecord(midmap, where);
}

rasterPtr midmapToRaster(const midmapDef& midmap) {
    return canvasToRaster(midmap.levels.front());
}

rasterPtr halfRaster(const rasterDef& raster) {
    rasterPtr half = newRaster(raster.width / 2, raster.height / 2);
    for (int y = 0; y < half->height; ++y) {
        const std::span<const rgbValue> upper = raster.row(2 * y);
        const std::span<const rgbValue> lower = raster.row(2 * y + 1);
        for (int x = 0; x < half->width; ++x) {
            const auto mean = [&](auto of) {
                // The division cuts off the fraction: 10, 11, 11 and 11 give 10.
                return (of(upper[2 * x]) + of(upper[2 * x + 1]) + of(lower[2 * x]) + of(lower[2 * x + 1])) /
                       4;
            };
            half->at(x, y) = packRgb(mean(redOf), mean(greenOf), mean(blueOf));
        }
    }
    return half;
}

void midmapToBumpmap(midmapDef& midmap) {
    for (canvasDef& level : midmap.levels) {
        // Each level is derived from its own heights, not from the slopes of a larger level.
        level = slopesOf(level);
    }
}

void writeMidmapChunk(byteWriter& out, const midmapDef* midmap) {
    writeChunk(out, midmapTag, [&] {
        if (midmap != nullptr) {
            writeRasterChunk(out, *midmapToRaster(*midmap));
        }
    });
}

std::shared_ptr<midmapDef> readMidmapChunk(byteReader& payload) {
    rasterPtr raster;
    const bool whole = walkChunks(payload, [&](chunkDef& chunk) {
        // Chunks with other tags are passed over, and only a raster that cannot be read counts as
        // damage. If there are several rasters, the last one is used.
        return !chunk.is(rasterTag) || (raster = readRasterChunk(chunk.payload)) != nullptr;
    });
    if (!whole) {
        payload.fail();
    }
    // A payload without a raster gives null but does not fail the reader, which is how a stored
    // null comes back.
    return whole && raster ? newMidmap(*raster) : nullptr;
}

} // namespace vandrel
