#pragma once

#include "base/image/raster.h"
#include "base/io/file_reason.h"

#include <string>

namespace vandrel {

/// Reads PCX, GIF, BMP, TGA or JPEG by the suffix, which is all lower or all upper case. Null on failure,
/// with the reason in `why`.
[[nodiscard]] rasterPtr loadRaster(const std::string& path, fileReasonDef* why = nullptr);

/// Writes PCX, TGA or JPEG by the suffix. False leaves the old file intact and gives the reason in `why`.
[[nodiscard]] bool saveRaster(const rasterDef& raster, const std::string& path, fileReasonDef* why = nullptr);

// One format each, whatever the suffix.
[[nodiscard]] rasterPtr readGifFile(const std::string& path, fileReasonDef* why = nullptr);
[[nodiscard]] rasterPtr readPcxFile(const std::string& path, fileReasonDef* why = nullptr);
[[nodiscard]] rasterPtr readTgaFile(const std::string& path, fileReasonDef* why = nullptr);
[[nodiscard]] rasterPtr readBmpFile(const std::string& path, fileReasonDef* why = nullptr);
[[nodiscard]] rasterPtr readJpegFile(const std::string& path, fileReasonDef* why = nullptr);
[[nodiscard]] bool writePcxFile(const rasterDef& raster, const std::string& path,
                                fileReasonDef* why = nullptr);
[[nodiscard]] bool writeTgaFile(const rasterDef& raster, const std::string& path,
                                fileReasonDef* why = nullptr);
[[nodiscard]] bool writeJpegFile(const rasterDef& raster, const std::string& path,
                                 fileReasonDef* why = nullptr);

/// Like `readBmpFile`, but the pixels of an 8-bit picture are its indices.
[[nodiscard]] rasterPtr readRawBmpFile(const std::string& path, fileReasonDef* why = nullptr);

} // namespace vandrel
