#pragma once

#include "base/image/raster.h"
#include "base/io/byte_writer.h"

namespace vandrel {

/// 8 bits in one or three planes; null for anything else. A cut-off file repeats its last value.
[[nodiscard]] rasterPtr decodePcx(byteSpan bytes);

/// One plane, reduced to 256 colours.
void encodePcx(byteWriter& out, const rasterDef& raster);

} // namespace vandrel
