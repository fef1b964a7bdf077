#pragma once

#include "base/image/raster.h"
#include "base/io/chunk.h"

namespace vandrel {

constexpr chunkTag rasterTag = "raster  ";

/// Keeps all 32 bits of every pixel.
void writeRasterChunk(byteWriter& out, const rasterDef& raster);

/// Null when the stored size is refused or its pixels are not all there.
[[nodiscard]] rasterPtr readRasterChunk(byteReader& payload);

} // namespace vandrel
