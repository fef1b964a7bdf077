/*
 * Reads and writes PCX pictures with 8 bits a sample. `decodePcx` checks the header, unpacks a
 * line of all planes at a time and, for one plane, looks the indices up in the palette stored
 * after the pixels. `encodePcx` goes the other way: it reduces the picture to 256 colours, then
 * writes header, packed lines and palette. The reader moves on through the file in that same
 * order, so the palette can be applied only after the last line.
 */
#include "base/image_files/pcx.h"

#include "base/core/numbers.h"
#include "base/image/color_ramp.h"
#include "base/image_files/palette.h"
#include "base/image_files/stored_colors.h"

namespace vandrel {
namespace {

constexpr std::uint8_t pcxSignature = 10;
constexpr std::uint8_t versionWithPalette = 5;
constexpr std::uint8_t paletteMarker = 12;
constexpr std::size_t headerSize = 128;
constexpr int headerColorCount = 16;
constexpr std::uint8_t runMark = 0xC0;
// The largest count that fits: 0xC0 + 63 is 0xFF.
constexpr int longestRun = 63;

struct pcxHeaderDef {
    int version = 0;
    bool inRuns = true;
    int width = 0;
    int height = 0;
    int planes = 0;
    int bytesPerLine = 0;
    colorTableDef colors{};
};

// Takes the reader by value, so the caller's own position is untouched. The fields are read in
// file order, and validity is judged only at the end.
std::optional<pcxHeaderDef> readHeader(byteReader in) {
    const bool signatureFits = in.u8() == pcxSignature;
    pcxHeaderDef header = {.version = in.u8(), .inRuns = in.u8() != 0};
    const int bitsPerPixel = in.u8();
    const int left = in.i16Little();
    const int top = in.i16Little();
    // The window's corners are inclusive: 0 and 319 make a width of 320.
    header.width = in.i16Little() - left + 1;
    header.height = in.i16Little() - top + 1;
    in.skip(4); // The resolution.
    for (int index = 0; index < countOf(header.colors); ++index) {
        // Entries from 16 up start as the grey of their own index and stay so if no full palette
        // follows the pixels.
        header.colors[index] = index < headerColorCount ? readRgbTriple(in) : packRgb(index, index, index);
    }
    in.skip(1);
    header.planes = in.u8();
    header.bytesPerLine = in.u16Little();
    // A plane line at least as long as the width keeps every `line[x]` of `decodePcx` within its
    // plane.
    const bool decodable = signatureFits && bitsPerPixel == 8 && (header.planes == 1 || header.planes == 3) &&
                           header.width > 0 && header.height > 0 && header.bytesPerLine >= header.width;
    return decodable ? in.checked(header) : std::nullopt;
}

/// A run that passes the end of the line is cut there. Past the end of the file `value` repeats.
void pcxDecodeLine(byteReader& in, bool inRuns, std::uint8_t& value, std::span<std::uint8_t> line) {
    while (!line.empty()) {
        // Every pass consumes a byte or fills the rest of the line, so the loop ends even for runs
        // of length 0.
        std::size_t count = in.atEnd() ? line.size() : 1;
        if (!in.atEnd()) {
            const std::uint8_t byte = in.u8();
            if (!inRuns || byte < runMark) {
                value = byte;
            } else {
                // The bytes 0xC5 0x07 stand for five sevens. `value` belongs to the caller, so it
                // also carries over from line to line.
                count = std::min<std::size_t>(byte - runMark, line.size());
                value = in.atEnd() ? value : in.u8();
            }
        }
        std::ranges::fill(line.first(count), value);
        line = line.subspan(count);
    }
}

void applyPalette(byteReader& in, pcxHeaderDef& header, rasterDef& raster) {
    // The 256 colours are replaced together or not at all; otherwise those from the header remain.
    // The pixels hold indices from single bytes up to this point.
    if (header.version == versionWithPalette && in.u8() == paletteMarker &&
        in.holds(countOf(header.colors), 3)) {
        std::ranges::generate(header.colors, [&] { return readRgbTriple(in); });
    }
    for (rgbValue& pixel : raster.pixels) {
        pixel = header.colors[pixel];
    }
}

void writeHeader(byteWriter& out, const rasterDef& raster) {
    const std::size_t start = out.size();
    out.bytes(std::array<std::uint8_t, 4>{pcxSignature, versionWithPalette, 1, 8});
    for (const int value : {0, 0, raster.width - 1, raster.height - 1, raster.width, raster.height}) {
        out.u16Little(value);
    }
    out.bytes(std::vector<std::uint8_t>(3 * headerColorCount, 1));
    out.u8(0);
    out.u8(1);                   // Planes.
    out.u16Little(raster.width); // Bytes a line.
    out.u16Little(1);            // The palette is in colour.
    // Zeros fill up the header. 70 bytes are written by now, so 58 follow; counting from `start`
    // keeps this right when `out` already held something.
    out.bytes(std::vector<std::uint8_t>(headerSize - (out.size() - start)));
}

void pcxEncLine(byteWriter& out, std::span<const std::uint8_t> line) {
    for (int start = 0, count = 0; start < countOf(line); start += count) {
        count = 1;
        while (count < longestRun && start + count < countOf(line) && line[start + count] == line[start]) {
            ++count;
        }
        // A lone byte from 0xC0 up would read as a run mark, so it goes out as a run of one: 200
        // becomes 0xC1 0xC8. 70 equal bytes become runs of 63 and 7.
        if (count > 1 || line[start] >= runMark) {
            out.u8(runMark + count);
        }
        out.u8(line[start]);
    }
}

} // namespace

rasterPtr decodePcx(byteSpan bytes) {
    byteReader in(bytes);
    std::optional<pcxHeaderDef> header = readHeader(in.section(headerSize));
    rasterPtr raster = header ? newRaster(header->width, header->height) : nullptr;
    if (!raster) {
        return nullptr;
    }
    const int plane = header->bytesPerLine;
    // Holds the planes one after another. With 6 bytes a plane, green starts at 6 and blue at 12;
    // bytes past the width are padding and are skipped.
    std::vector<std::uint8_t> line(header->planes * plane);
    std::uint8_t value = 0;
    for (int y = 0; y < raster->height; ++y) {
        pcxDecodeLine(in, header->inRuns, value, line);
        for (int x = 0; x < raster->width; ++x) {
            raster->at(x, y) =
                header->planes == 1 ? line[x] : packRgb(line[x], line[plane + x], line[2 * plane + x]);
        }
    }
    if (header->planes == 1) {
        applyPalette(in, *header, *raster);
    }
    return raster;
}

void encodePcx(byteWriter& out, const rasterDef& raster) {
    // Exactly 256 entries, so each index fits a byte and the palette has the fixed length that
    // `applyPalette` expects.
    const paletteDef palette = makePalette(raster, 256);
    const trackedVector<std::uint8_t> indices = indexedPixels(raster, palette);
    writeHeader(out, raster);
    for (int y = 0; y < raster.height; ++y) {
        // Each line is packed on its own, so no run crosses a line end.
        pcxEncLine(out, std::span(indices).subspan(y * raster.width, raster.width));
    }
    out.u8(paletteMarker);
    for (const paletteColorDef& entry : palette.colors) {
        for (const int channel : {redOf(entry.color), greenOf(entry.color), blueOf(entry.color)}) {
            out.u8(channel);
        }
    }
}

} // namespace vandrel
