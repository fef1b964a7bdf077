/*
 * Reads TGA pictures, with or without a colour map and packed runs, and writes unpacked 24-bit
 * ones. `decodeTga` reads header, identification, map and pixels in file order and turns the rows
 * over when they are stored bottom first. The helpers share one reader whose failure state serves
 * as the error signal: a bad index sets it, the pixel loop stops on it, and the final check
 * returns null.
 */
#include "base/image_files/tga.h"

#include "base/core/numbers.h"
#include "base/image/raster_ops.h"
#include "base/image_files/stored_colors.h"

namespace vandrel {
namespace {

// Any byte of a file can be cast to this type, so values beyond these four do occur until
// `isDecodable` rejects them.
enum class tgaType : std::uint8_t { mapped = 1, trueColor = 2, mappedRuns = 9, trueColorRuns = 10 };

constexpr std::uint8_t rowsFromTop = 0x20;
constexpr std::uint8_t repeatedPacket = 0x80;
constexpr int longestPacket = 128;

struct tgaHeaderDef {
    int identificationLength = 0;
    bool hasMap = false;
    tgaType type = tgaType::trueColor;
    int firstMapEntry = 0;
    int mapLength = 0;
    int mapBits = 0;
    std::uint32_t origin = 0;
    int width = 0;
    int height = 0;
    int pixelBits = 0;
    int descriptor = 0;

    [[nodiscard]] bool isMapped() const { return type == tgaType::mapped || type == tgaType::mappedRuns; }
    [[nodiscard]] bool inRuns() const {
        return type == tgaType::mappedRuns || type == tgaType::trueColorRuns;
    }

    [[nodiscard]] bool isDecodable() const {
        if (isMapped()) {
            return hasMap && isTrueColorDepth(mapBits) && pixelBits > 0 && pixelBits <= 32;
        }
        // Mapped types have returned above, so `inRuns` can only mean `trueColorRuns` here.
        return (type == tgaType::trueColor || inRuns()) && isTrueColorDepth(pixelBits);
    }
};

tgaHeaderDef readHeader(byteReader& in) {
    // Braces guarantee evaluation from left to right, so the reads follow the file. The fields of
    // `tgaHeaderDef` must keep this order.
    return {in.u8(),        in.u8() != 0,   static_cast<tgaType>(in.u8()),
            in.u16Little(), in.u16Little(), in.u8(),
            in.u32Little(), in.u16Little(), in.u16Little(),
            in.u8(),        in.u8()};
}

std::vector<rgbValue> readColorMap(byteReader& in, const tgaHeaderDef& header) {
    // The section is taken even when the picture is not mapped, to move `in` past an unused map.
    // An entry takes whole bytes, so 256 entries of 24 bits are 768 bytes.
    byteReader stored = in.section(header.hasMap ? header.mapLength * ((header.mapBits + 7) / 8) : 0);
    std::vector<rgbValue> map;
    while (header.isMapped() && !stored.atEnd()) {
        map.push_back(readTrueColor(stored, header.mapBits));
    }
    return map;
}

/// An index outside the map fails the reader.
rgbValue readTgaColor(byteReader& in, const tgaHeaderDef& header, std::span<const rgbValue> map) {
    if (!header.isMapped()) {
        return readTrueColor(in, header.pixelBits);
    }
    // The map stores entries from `firstMapEntry` on: with 16 as the first, index 20 is `map[4]`.
    // 64 bits hold a full 32-bit index without overflow.
    std::int64_t index = -header.firstMapEntry;
    for (int bit = 0; bit < header.pixelBits; bit += 8) {
        index += std::int64_t{in.u8()} << bit;
    }
    if (index < 0 || index >= countOf(map)) {
        in.fail();
        return 0;
    }
    return map[index];
}

void readPixels(byteReader& in, const tgaHeaderDef& header, std::span<const rgbValue> map,
                std::span<rgbValue> pixels) {
    const auto nextColor = [&] { return readTgaColor(in, header, map); };
    while (!pixels.empty() && in.ok()) {
        // Unpacked pixels are treated as plain packets of the greatest length: 127 has no repeat
        // bit and gives 127 % 128 + 1 = 128 pixels. In a packed file, 0x83 means four pixels of
        // one colour.
        const int packet = header.inRuns() ? in.u8() : longestPacket - 1;
        const std::span<rgbValue> filled =
            pixels.first(std::min(packet % longestPacket + 1, countOf(pixels)));
        if ((packet & repeatedPacket) != 0) {
            std::ranges::fill(filled, nextColor());
        } else {
            std::ranges::generate(filled, nextColor);
        }
        pixels = pixels.subspan(filled.size());
    }
}

} // namespace

rasterPtr decodeTga(byteSpan bytes) {
    byteReader in(bytes);
    const tgaHeaderDef header = readHeader(in);
    const std::int64_t pixelCount = std::int64_t{header.width} * header.height;
    // Sets a lower bound on the data before memory is allocated. A packet covers at most 128
    // pixels, so 640 by 480 needs at least 2400 bytes in runs and 307200 without.
    if (!header.isDecodable() || pixelCount == 0 ||
        !in.holds(pixelCount / (header.inRuns() ? longestPacket : 1), 1)) {
        return nullptr;
    }
    in.skip(header.identificationLength);
    const std::vector<rgbValue> map = readColorMap(in, header);
    rasterPtr raster = newRaster(header.width, header.height);
    if (raster) {
        readPixels(in, header, map, raster->pixels);
    }
    if (!raster || !in.ok()) {
        return nullptr;
    }
    return (header.descriptor & rowsFromTop) != 0 ? std::move(raster) : verticalSwapRaster(*raster);
}

void encodeTga(byteWriter& out, const rasterDef& raster) {
    // After the type come nine zeros: no map and an origin of 0.
    out.bytes(std::array<std::uint8_t, 12>{0, 0, static_cast<std::uint8_t>(tgaType::trueColor)});
    out.u16Little(raster.width);
    out.u16Little(raster.height);
    out.u8(24);
    out.u8(rowsFromTop);
    for (const rgbValue pixel : raster.pixels) {
        // The low half holds green and blue, so 0x112233 is stored as 33 22 11, the order
        // `readTrueColor` expects.
        out.u16Little(pixel & 0xFFFF);
        out.u8(redOf(pixel));
    }
}

} // namespace vandrel
