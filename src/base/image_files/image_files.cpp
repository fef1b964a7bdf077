#include "base/image_files/image_files.h"

#include "base/image_files/bmp.h"
#include "base/image_files/gif.h"
#include "base/image_files/jpeg.h"
#include "base/image_files/pcx.h"
#include "base/image_files/tga.h"
#include "base/io/file_names.h"
#include "base/io/files.h"

namespace vandrel {
namespace {

struct imageFormatDef {
    std::string_view lowerSuffix;
    std::string_view upperSuffix;
    rasterPtr (*read)(const std::string&) = nullptr;
    bool (*write)(const rasterDef&, const std::string&) = nullptr;
};

constexpr imageFormatDef imageFormats[] = {
    {.lowerSuffix = ".pcx", .upperSuffix = ".PCX", .read = readPcxFile, .write = writePcxFile},
    {.lowerSuffix = ".gif", .upperSuffix = ".GIF", .read = readGifFile},
    {.lowerSuffix = ".bmp", .upperSuffix = ".BMP", .read = readBmpFile},
    {.lowerSuffix = ".tga", .upperSuffix = ".TGA", .read = readTgaFile, .write = writeTgaFile},
    {.lowerSuffix = ".jpg", .upperSuffix = ".JPG", .read = readJpegFile, .write = writeJpegFile},
};

imageFormatDef formatOf(const std::string& path) {
    const std::string suffix = fileSuffix(path);
    for (const imageFormatDef& format : imageFormats) {
        if (suffix == format.lowerSuffix || suffix == format.upperSuffix) {
            return format;
        }
    }
    return {};
}

rasterPtr decodeFile(const std::string& path, rasterPtr (*decode)(byteSpan)) {
    const std::optional<fileBytes> bytes = loadFile(path);
    return bytes ? decode(*bytes) : nullptr;
}

bool encodeFile(const rasterDef& raster, const std::string& path,
                void (*encode)(byteWriter&, const rasterDef&)) {
    if (raster.empty()) {
        return false;
    }
    byteWriter out;
    encode(out, raster);
    return saveFile(path, out);
}

} // namespace

rasterPtr loadRaster(const std::string& path) {
    const imageFormatDef format = formatOf(path);
    return format.read != nullptr ? format.read(path) : nullptr;
}

bool saveRaster(const rasterDef& raster, const std::string& path) {
    const imageFormatDef format = formatOf(path);
    return format.write != nullptr && format.write(raster, path);
}

rasterPtr readGifFile(const std::string& path) {
    return decodeFile(path, decodeGif);
}

rasterPtr readPcxFile(const std::string& path) {
    return decodeFile(path, decodePcx);
}

rasterPtr readTgaFile(const std::string& path) {
    return decodeFile(path, decodeTga);
}

rasterPtr readBmpFile(const std::string& path) {
    return decodeFile(path, decodeBmp);
}

rasterPtr readRawBmpFile(const std::string& path) {
    return decodeFile(path, decodeRawBmp);
}

rasterPtr readJpegFile(const std::string& path) {
    return decodeFile(path, decodeJpeg);
}

bool writePcxFile(const rasterDef& raster, const std::string& path) {
    return encodeFile(raster, path, encodePcx);
}

bool writeTgaFile(const rasterDef& raster, const std::string& path) {
    return encodeFile(raster, path, encodeTga);
}

bool writeJpegFile(const rasterDef& raster, const std::string& path) {
    return encodeFile(raster, path, encodeJpeg);
}

} // namespace vandrel
