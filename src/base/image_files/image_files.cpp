/*
 * Loads and saves pictures through one table that pairs a file suffix with a reader and, for some
 * formats, a writer. `loadRaster` and `saveRaster` look the suffix up and call the function they
 * find there; the functions named after a format skip the lookup. Readers meet in `decodeFile` and
 * writers in `encodeFile`, which handle the file and the failure reason, so a codec deals with
 * bytes and pixels alone.
 */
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
    rasterPtr (*read)(const std::string&, fileReasonDef*) = nullptr;
    bool (*write)(const rasterDef&, const std::string&, fileReasonDef*) = nullptr;
};

// A function left out stays null, which marks the format as not readable or not writable.
// `suffixList` names the formats in this order.
constexpr imageFormatDef imageFormats[] = {
    {.lowerSuffix = ".pcx", .upperSuffix = ".PCX", .read = readPcxFile, .write = writePcxFile},
    {.lowerSuffix = ".gif", .upperSuffix = ".GIF", .read = readGifFile},
    {.lowerSuffix = ".bmp", .upperSuffix = ".BMP", .read = readBmpFile},
    {.lowerSuffix = ".tga", .upperSuffix = ".TGA", .read = readTgaFile, .write = writeTgaFile},
    {.lowerSuffix = ".jpg", .upperSuffix = ".JPG", .read = readJpegFile, .write = writeJpegFile},
};

// An unknown suffix gives a default entry with both functions null, so callers must test the one
// they need before calling it. A mixed spelling such as ".Jpg" counts as unknown.
imageFormatDef formatOf(const std::string& path) {
    const std::string suffix = fileSuffix(path);
    for (const imageFormatDef& format : imageFormats) {
        if (suffix == format.lowerSuffix || suffix == format.upperSuffix) {
            return format;
        }
    }
    return {};
}

/// The suffixes of the formats that have a reader, or a writer: ".pcx, .tga or .jpg".
std::string suffixList(bool written) {
    std::vector<std::string_view> suffixes;
    for (const imageFormatDef& format : imageFormats) {
        if ((written ? format.write != nullptr : format.read != nullptr)) {
            suffixes.push_back(format.lowerSuffix);
        }
    }
    std::string list;
    for (std::size_t index = 0; index < suffixes.size(); ++index) {
        const bool isLast = index + 1 == suffixes.size();
        // Three suffixes are led by "", ", " and " or " in turn. With two, the second is already
        // the last and takes " or ".
        list += fmt::format("{}{}", index == 0 ? "" : isLast ? " or " : ", ", suffixes[index]);
    }
    return list;
}

/// `look` is what `fileLook` calls the format, empty for those without a mark of their own.
rasterPtr decodeFile(const std::string& path, rasterPtr (*decode)(byteSpan), std::string_view look,
                     fileReasonDef* why) {
    const std::optional<fileBytes> bytes = loadFile(path, why);
    rasterPtr raster = bytes ? decode(*bytes) : nullptr;
    // `loadFile` was given `why` itself, so a reason is set here only when the bytes arrived but
    // did not decode.
    if (bytes && !raster) {
        const std::string found = fileLook(*bytes);
        // Bytes that look like the expected format, or like nothing known, are reported as
        // damaged. With an empty `look`, any recognised look means another kind, as for a GIF file
        // named ".pcx".
        const bool isOther = found != look && !found.empty();
        setReason(why, isOther ? otherKind(*bytes) : fileReasonDef{.fault = fileFault::damaged});
    }
    return raster;
}

bool encodeFile(const rasterDef& raster, const std::string& path,
                void (*encode)(byteWriter&, const rasterDef&), fileReasonDef* why) {
    // Refused before encoding, so no codec meets a picture without pixels and `saveFile` is not
    // reached.
    if (raster.empty()) {
        setReason(why, {.fault = fileFault::writeFailed, .detail = "the picture is empty"});
        return false;
    }
    byteWriter out;
    // `encode` returns nothing: a failure travels inside `out`, which `encodeJpeg` marks with
    // `fail`.
    encode(out, raster);
    return saveFile(path, out, why);
}

} // namespace

rasterPtr loadRaster(const std::string& path, fileReasonDef* why) {
    const imageFormatDef format = formatOf(path);
    if (format.read == nullptr) {
        setReason(why, {.fault = fileFault::unknownSuffix, .detail = suffixList(false)});
        return nullptr;
    }
    return format.read(path, why);
}

bool saveRaster(const rasterDef& raster, const std::string& path, fileReasonDef* why) {
    const imageFormatDef format = formatOf(path);
    // Also catches formats that can be read but not written, such as ".gif"; the detail then lists
    // the suffixes that would have worked.
    if (format.write == nullptr) {
        setReason(why, {.fault = fileFault::unknownSuffix, .detail = suffixList(true)});
        return false;
    }
    return format.write(raster, path, why);
}

rasterPtr readGifFile(const std::string& path, fileReasonDef* why) {
    return decodeFile(path, decodeGif, "a GIF image", why);
}

rasterPtr readPcxFile(const std::string& path, fileReasonDef* why) {
    return decodeFile(path, decodePcx, "", why);
}

rasterPtr readTgaFile(const std::string& path, fileReasonDef* why) {
    return decodeFile(path, decodeTga, "", why);
}

rasterPtr readBmpFile(const std::string& path, fileReasonDef* why) {
    return decodeFile(path, decodeBmp, "a BMP image", why);
}

// Has no entry in the table, so `loadRaster` does not lead here and callers must ask for it by
// name.
rasterPtr readRawBmpFile(const std::string& path, fileReasonDef* why) {
    return decodeFile(path, decodeRawBmp, "a BMP image", why);
}

rasterPtr readJpegFile(const std::string& path, fileReasonDef* why) {
    return decodeFile(path, decodeJpeg, "a JPEG image", why);
}

bool writePcxFile(const rasterDef& raster, const std::string& path, fileReasonDef* why) {
    return encodeFile(raster, path, encodePcx, why);
}

bool writeTgaFile(const rasterDef& raster, const std::string& path, fileReasonDef* why) {
    return encodeFile(raster, path, encodeTga, why);
}

bool writeJpegFile(const rasterDef& raster, const std::string& path, fileReasonDef* why) {
    return encodeFile(raster, path, encodeJpeg, why);
}

} // namespace vandrel
