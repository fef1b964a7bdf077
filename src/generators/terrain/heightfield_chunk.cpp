/*
 * Saves a heightfield as one chunk and restores it. Fixed fields come first, in the same order in
 * both directions, followed by nested chunks for the texture and the ramp, which are present only
 * if the field has them. A damaged part makes the whole read give none.
 */
#include "generators/terrain/heightfield_chunk.h"

#include "base/core/limits.h"
#include "base/image/raster_chunk.h"

namespace vandrel {
namespace {

bool readColoring(chunkDef& chunk, heightfieldDef& field) {
    if (chunk.is(rasterTag)) {
        const rasterPtr texture = readRasterChunk(chunk.payload);
        if (texture) {
            field.texture = std::move(*texture);
        }
        return texture != nullptr;
    }
    // Chunks with any other tag count as read, so they don't spoil the field.
    return !chunk.is(paletteObjTag) || readInto(field.ramp, readPaletteObjChunk(chunk.payload));
}

} // namespace

void writeHeightfieldChunk(byteWriter& out, const heightfieldDef& field) {
    writeChunk(out, heightfieldTag, [&] {
        out.i32(field.width);
        out.i32(field.height);
        for (const float sample : field.samples) {
            out.f32(sample);
        }
        out.u32(field.seaColor);
        out.f32(field.seaLevel);
        out.i32(field.texelsPerCell);
        if (field.texture) {
            writeRasterChunk(out, *field.texture);
        }
        if (field.ramp) {
            writePaletteObjChunk(out, *field.ramp);
        }
    });
}

std::optional<heightfieldDef> readHeightfieldChunk(byteReader& payload) {
    const int width = payload.i32();
    const int height = payload.i32();
    // Checked before the grid is allocated, so that a false size can't claim more samples than the
    // payload holds. A side of 1 passes here, though `heightfieldSizeFits` asks for 2.
    if (width < 1 || height < 1 || !imageSizeFits(width, height) ||
        !payload.holds(std::int64_t{width} * height, sizeof(float))) {
        return std::nullopt;
    }
    heightfieldDef field = newHeightfield(width, height);
    std::ranges::generate(field.samples, [&] { return payload.f32(); });
    field.seaColor = payload.u32();
    field.seaLevel = payload.f32();
    field.texelsPerCell = payload.i32();
    const bool isWhole = walkChunks(payload, [&](chunkDef& chunk) { return readColoring(chunk, field); });
    return isWhole ? std::optional(std::move(field)) : std::nullopt;
}

} // namespace vandrel
