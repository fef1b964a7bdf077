/*
 * Builds texture elements and moves them to and from chunks. Only the raster and the name are
 * written; reading passes both through newTextureElem(), so the mip map is derived afresh there
 * too.
 */
#include "render3d/texture/texture_elem.h"

#include "base/image/raster_chunk.h"

namespace vandrel {

textureElemDef newTextureElem(std::string name, rasterDef raster) {
    textureElemDef element = {.name = std::move(name), .raster = std::move(raster)};
    textureElemRecompute(element);
    return element;
}

void textureElemRecompute(textureElemDef& element) {
    std::shared_ptr<midmapDef> fresh = newMidmap(element.raster);
    // When newMidmap() gives null, an element that already has a mip map keeps its old one.
    if (!element.midmap) {
        element.midmap = std::move(fresh);
    } else if (fresh) {
        *element.midmap = std::move(*fresh);
    }
}

void writeTextureElemChunk(byteWriter& out, const textureElemDef& element) {
    writeChunk(out, textureElemTag, [&] {
        writeRasterChunk(out, element.raster);
        writeStringChunk(out, element.name);
    });
}

std::optional<textureElemDef> readTextureElemChunk(byteReader& payload) {
    std::string name;
    // Stays in place when the payload holds no raster chunk.
    rasterPtr raster = newRaster(0, 0);
    const bool whole = walkChunks(payload, [&](chunkDef& chunk) {
        if (chunk.is(stringTag)) {
            name = readStringChunk(chunk.payload);
        }
        // Chunks with other tags count as read, so they are passed over.
        return !chunk.is(rasterTag) || (raster = readRasterChunk(chunk.payload)) != nullptr;
    });
    return whole ? std::optional(newTextureElem(std::move(name), std::move(*raster))) : std::nullopt;
}

} // namespace vandrel
