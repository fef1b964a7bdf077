#pragma once

#include "base/image/raster.h"

#include <string>

namespace vandrel {

/// Reads PCX, GIF, BMP, TGA or JPEG by the suffix, which is all lower or all upper case. Null on failure.
[[nodiscard]] rasterPtr loadRaster(const std::string& path);

/// Writes PCX, TGA or JPEG by the suffix. False leaves the old file intact.
[[nodiscard]] bool saveRaster(const rasterDef& raster, const std::string& path);

// One format each, whatever the suffix.
[[nodiscard]] rasterPtr readGifFile(const std::string& path);
[[nodiscard]] rasterPtr readPcxFile(const std::string& path);
[[nodiscard]] rasterPtr readTgaFile(const std::string& path);
[[nodiscard]] rasterPtr readBmpFile(const std::string& path);
[[nodiscard]] rasterPtr readJpegFile(const std::string& path);
[[nodiscard]] bool writePcxFile(const rasterDef& raster, const std::string& path);
[[nodiscard]] bool writeTgaFile(const rasterDef& raster, const std::string& path);
[[nodiscard]] bool writeJpegFile(const rasterDef& raster, const std::string& path);

/// Like `readBmpFile`, but the pixels of an 8-bit picture are its indices.
[[nodiscard]] rasterPtr readRawBmpFile(const std::string& path);

} // namespace vandrel
