#pragma once

#include "base/image/raster.h"
#include "base/io/byte_writer.h"

namespace vandrel {

/// Grey or three-component pictures. Null for anything else and for a damaged or cut-off file.
[[nodiscard]] rasterPtr decodeJpeg(byteSpan bytes);

/// With the default quality. Fails `out` when the library gives up.
void encodeJpeg(byteWriter& out, const rasterDef& raster);

} // namespace vandrel
