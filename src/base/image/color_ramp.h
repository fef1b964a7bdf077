#pragma once

#include "base/image/color.h"
#include "base/io/chunk.h"

#include <array>

namespace vandrel {

struct paletteKeyDef {
    rgbValue color = 0;
    std::uint8_t position = 0;

    bool operator==(const paletteKeyDef&) const = default;
};

/// A colour ramp of at least two keys. The editor keeps their positions rising from 0 to 255.
struct paletteObjDef {
    trackedVector<paletteKeyDef> keys = {{0x000000, 0}, {0xFFFFFF, 255}};
    int selected = 0; ///< The key that the editor works on.

    bool operator==(const paletteObjDef&) const = default;
};

using colorTableDef = std::array<rgbValue, 256>;

/// Blends between neighbouring keys. Entries that no rising pair of keys spans are black.
[[nodiscard]] colorTableDef paletteObjToPalette(const paletteObjDef& ramp);

constexpr chunkTag paletteObjTag = "palobj  ";

void writePaletteObjChunk(byteWriter& out, const paletteObjDef& ramp);
[[nodiscard]] std::optional<paletteObjDef> readPaletteObjChunk(byteReader& payload);

} // namespace vandrel
