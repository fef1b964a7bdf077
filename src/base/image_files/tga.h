#pragma once

#include "base/image/raster.h"
#include "base/io/byte_writer.h"

namespace vandrel {

/// Colour-mapped or true colour, plain or in runs. Null for anything else and for a cut-off file.
[[nodiscard]] rasterPtr decodeTga(byteSpan bytes);

/// Plain 24-bit pixels from the top.
void encodeTga(byteWriter& out, const rasterDef& raster);

} // namespace vandrel
