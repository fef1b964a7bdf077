/*
 * Decodes a BMP file into a top-down raster of colours or, for 8-bit pictures on request, of bare
 * palette indices. The header is read and judged first, then the palette is prepared, and then the
 * rows are read from the stated data offset. Pixels are allocated only after the header has passed
 * and the rows are known to be there.
 */
#include "base/image_files/bmp.h"

#include "base/core/limits.h"
#include "base/core/numbers.h"
#include "base/image/color_ramp.h"
#include "base/image_files/stored_colors.h"

#include <numeric>

namespace vandrel {
namespace {

constexpr std::size_t fileHeaderSize = 14;
// The header reading below consumes exactly this many bytes of the info header, so a shorter one
// is refused.
constexpr std::size_t shortestInfoSize = 40;
constexpr std::uint32_t uncompressed = 0;
constexpr std::uint32_t channelMasks = 3;

struct bmpHeaderDef {
    std::size_t dataOffset = 0;
    std::size_t infoSize = 0;
    int width = 0;
    // Wider than the stored 32 bits, so the absolute value of the lowest one does not overflow.
    std::int64_t height = 0; ///< Negative when the rows are stored from the top.
    int planes = 0;
    int bits = 0;
    std::uint32_t colorsUsed = 0;

    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, and 151 / 32 * 4
    // gives 16 bytes.
    [[nodiscard]] std::size_t rowSize() const { return (std::size_t{1} * width * bits + 31) / 32 * 4; }
};

bool hasPlainMasks(byteReader& in) {
    return in.u32Little() == 0xFF0000 && in.u32Little() == 0x00FF00 && in.u32Little() == 0x0000FF;
}

std::optional<bmpHeaderDef> readHeader(byteReader& in) {
    const bool signatureFits = asText(in.bytes(2)) == "BM";
    in.skip(8);
    // The braces make these reads run from left to right, in the order of the members.
    bmpHeaderDef header = {in.u32Little(), in.u32Little(), in.i32Little(),
                           in.i32Little(), in.u16Little(), in.u16Little()};
    const std::uint32_t compression = in.u32Little();
    in.skip(12);
    header.colorsUsed = in.u32Little();
    in.skip(4);
    // The masks come right after the 40 bytes read so far, so they have to be read at this point.
    const bool plain = compression == uncompressed ||
                       (compression == channelMasks && header.bits == 32 && hasPlainMasks(in));
    const bool decodable = signatureFits && plain && header.infoSize >= shortestInfoSize &&
                           header.planes == 1 && (header.bits == 8 || isTrueColorDepth(header.bits));
    const bool sizeFits =
        header.width > 0 && header.height != 0 && imageSizeFits(header.width, std::abs(header.height));
    return decodable && sizeFits ? in.checked(header) : std::nullopt;
}

colorTableDef readPalette(byteReader& in, const bmpHeaderDef& header) {
    colorTableDef palette{};
    // Zero means a full table of 256. A larger count is cut to that, and entries beyond a smaller
    // one stay 0.
    const std::size_t count = header.colorsUsed == 0 ? palette.size() : header.colorsUsed;
    // The palette begins after the whole info header, which may be longer than the part read.
    in.seek(fileHeaderSize + header.infoSize);
    std::generate_n(palette.begin(), std::min(count, palette.size()), [&] { return readTrueColor(in, 32); });
    return palette;
}

rasterPtr decode(byteSpan bytes, bool keepIndices) {
    byteReader in(bytes);
    const std::optional<bmpHeaderDef> header = readHeader(in);
    if (!header) {
        return nullptr;
    }
    colorTableDef palette{};
    if (keepIndices) {
        // Maps each index to itself, so index 7 becomes pixel value 7. Deeper pictures never look
        // into the palette.
        std::iota(palette.begin(), palette.end(), 0);
    } else if (header->bits == 8) {
        palette = readPalette(in, *header);
    }
    const auto height = static_cast<int>(std::abs(header->height));
    in.seek(header->dataOffset);
    if (!in.holds(height, header->rowSize())) {
        return nullptr;
    }
    rasterPtr raster = newRaster(header->width, height);
    for (int stored = 0; stored < height; ++stored) {
        // The section includes the padding, so the next row starts in the right place though only
        // `width` pixels are read.
        byteReader row = in.section(header->rowSize());
        // With a positive height the bottom row comes first: of 3 rows, stored row 0 goes to
        // raster row 2.
        for (rgbValue& pixel : raster->row(header->height < 0 ? stored : height - 1 - stored)) {
            pixel = header->bits == 8 ? palette[row.u8()] : readTrueColor(row, header->bits);
        }
    }
    return raster;
}

} // namespace

rasterPtr decodeBmp(byteSpan bytes) {
    return decode(bytes, false);
}

rasterPtr decodeRawBmp(byteSpan bytes) {
    return decode(bytes, true);
}

} // namespace vandrel
