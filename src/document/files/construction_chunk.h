#pragma once

#include "base/io/chunk.h"
#include "document/model/construction.h"

namespace vandrel {

constexpr chunkTag csg3dTag = "csg3d   ";

void writeCsg3dChunk(byteWriter& out, const csg3dDef& record);

/// A record that lacks the sources of its kind comes back as an imported one.
[[nodiscard]] std::optional<csg3dDef> readCsg3dChunk(byteReader& payload);

} // namespace vandrel
