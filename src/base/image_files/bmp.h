#pragma once

#include "base/image/raster.h"
#include "base/io/byte_reader.h"

namespace vandrel {

/// Uncompressed pictures of 8, 16, 24 or 32 bits. Null for anything else and for a cut-off file.
[[nodiscard]] rasterPtr decodeBmp(byteSpan bytes);

/// The same, but the pixels of an 8-bit picture are its indices.
[[nodiscard]] rasterPtr decodeRawBmp(byteSpan bytes);

} // namespace vandrel
