/*
 * Expands a colour ramp into a table of 256 colours and stores its keys in a chunk. The reader
 * takes the fields in the writer's order: a count, then each key's colour and position. The
 * selected key is not stored.
 */
#include "base/image/color_ramp.h"

#include "base/core/numbers.h"
#include "base/image/color_blend.h"

namespace vandrel {

colorTableDef paletteObjToPalette(const paletteObjDef& ramp) {
    colorTableDef table{};
    for (int key = 1; key < countOf(ramp.keys); ++key) {
        const paletteKeyDef from = ramp.keys[key - 1];
        const paletteKeyDef to = ramp.keys[key];
        const int distance = to.position - from.position;
        for (int offset = 0; distance > 0 && offset <= distance; ++offset) {
            // Both ends are written, so the next rising segment overwrites the shared entry with
            // its exact start colour.
            table[from.position + offset] = blendRgb(from.color, to.color, offset, distance);
        }
    }
    return table;
}

void writePaletteObjChunk(byteWriter& out, const paletteObjDef& ramp) {
    writeChunk(out, paletteObjTag, [&] {
        out.i32(countOf(ramp.keys));
        for (const paletteKeyDef key : ramp.keys) {
            out.u32(key.color);
            out.u32(key.position);
        }
    });
}

std::optional<paletteObjDef> readPaletteObjChunk(byteReader& payload) {
    const int count = payload.i32();
    // A key takes 8 bytes. Testing this first keeps a false count from causing a huge allocation.
    if (count < 2 || !payload.holds(count, 8)) {
        return std::nullopt;
    }
    paletteObjDef ramp = {.keys = trackedVector<paletteKeyDef>(count)};
    for (paletteKeyDef& key : ramp.keys) {
        // Braced initialisers run from left to right, so the colour is read before the position.
        key = {.color = payload.u32(), .position = static_cast<std::uint8_t>(payload.u32())};
    }
    return ramp;
}

} // namespace vandrel
