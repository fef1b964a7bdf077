#pragma once

#include "base/image/raster.h"
#include "base/io/byte_reader.h"

namespace vandrel {

/// The pixels of the last image; its position and transparency are ignored. Null for a damaged file.
[[nodiscard]] rasterPtr decodeGif(byteSpan bytes);

} // namespace vandrel
