/*
 * Decodes a GIF file block by block and returns its last image, at that image's own size. For each
 * image a colour table is chosen, the data sub-blocks are joined and run through an LZW decoder,
 * and the indices become colours row by row in stored order. Screen positions and extensions are
 * passed over, and images are not laid over one another. A result comes out only when the trailer
 * is reached.
 */
#include "base/image_files/gif.h"

#include "base/core/limits.h"
#include "base/core/numbers.h"
#include "base/image/color_ramp.h"
#include "base/image_files/stored_colors.h"

namespace vandrel {
namespace {

constexpr int maxCodeSize = 12;
constexpr int maxCodes = 1 << maxCodeSize;
// Ends a chain of prefixes and, as `previous`, says that no code has come since the last clear.
constexpr int noCode = -1;

constexpr std::uint8_t hasColorTable = 0x80;
constexpr std::uint8_t isInterlaced = 0x40;

enum class gifBlock : std::uint8_t { padding = 0x00, extension = 0x21, image = 0x2C, trailer = 0x3B };

/// Turns the codes of one image into colour indices. A full table stays frozen until a clear code.
class lzwDecoder {
public:
    // Codes below `clearCode` are single indices, the next two are clear and end, and strings
    // follow. For a data size of 8 these are 0..255, 256, 257 and 258 onwards.
    explicit lzwDecoder(int dataSize) : dataSize(dataSize), clearCode(1 << dataSize), table(maxCodes + 1) {
        for (int root = 0; root < clearCode; ++root) {
            const auto index = static_cast<std::uint8_t>(root);
            table[root] = {.length = 1, .first = index, .last = index};
        }
        restart();
    }

    /// False at the end code.
    bool feed(std::uint8_t byte) {
        // Codes are packed from the low bit up, so a new byte goes above the bits still waiting.
        // At most 11 wait between calls, so 19 bits are the most held.
        bits |= std::uint32_t{byte} << bitCount;
        bitCount += 8;
        // A byte may complete several codes or none, and the code size can change after each, so
        // the test uses the current size.
        while (bitCount >= codeSize) {
            const auto code = static_cast<int>(bits & ((1U << codeSize) - 1));
            bits >>= codeSize;
            bitCount -= codeSize;
            if (code == clearCode + 1) {
                return false;
            }
            gifProcess(code);
        }
        return true;
    }

    std::vector<std::uint8_t> indices;

private:
    /// The string of `prefix`, followed by `last`.
    struct gifCodeDef {
        int prefix = noCode;
        int length = 0;
        std::uint8_t first = 0;
        std::uint8_t last = 0;
    };

    // Old strings need no erasing: lowering `nextFree` puts them out of reach until they are
    // defined anew, and the single-index entries stay valid.
    void restart() {
        codeSize = dataSize + 1;
        nextFree = clearCode + 2;
        previous = noCode;
    }

    void gifProcess(int code) {
        if (code == clearCode) {
            restart();
        } else if (code < nextFree || (code == nextFree && previous != noCode)) {
            // The first code after a clear has nothing to extend. Each later one defines the
            // previous string plus the first index of its own string, and this must happen before
            // output, which may already need the new entry.
            if (previous != noCode && nextFree < maxCodes) {
                // A code equal to `nextFree` names the string being defined, whose first index is
                // that of the previous string. After the string 5, such a code gives 5 5.
                define(table[code == nextFree ? previous : code].first);
            }
            gifOutcode(code);
            previous = code;
        }
    }

    void define(std::uint8_t last) {
        // Length and first index are carried along, so neither needs a walk down the chain.
        table[nextFree++] = {previous, table[previous].length + 1, table[previous].first, last};
        // Codes widen as soon as the next one would not fit: from 9 to 10 bits when `nextFree`
        // reaches 512.
        if (nextFree == 1 << codeSize && codeSize < maxCodeSize) {
            ++codeSize;
        }
    }

    void gifOutcode(int code) {
        // The chain yields the string from its end, so room for its whole length is made first and
        // filled backwards. The iterator is taken after the resize, which may move the storage.
        indices.resize(indices.size() + table[code].length);
        for (auto place = indices.rbegin(); code != noCode; code = table[code].prefix) {
            *place++ = table[code].last;
        }
    }

    int dataSize;
    int clearCode;
    std::vector<gifCodeDef> table;
    int codeSize = 0;
    int nextFree = 0;
    int previous = noCode;
    std::uint32_t bits = 0;
    int bitCount = 0;
};

/// The bytes of the sub-blocks up to the empty one.
std::vector<std::uint8_t> gifReadSubBlocks(byteReader& in) {
    std::vector<std::uint8_t> data;
    while (const int count = in.u8()) {
        const byteSpan block = in.bytes(count);
        // A code may straddle two sub-blocks, so they are joined before decoding.
        data.insert(data.end(), block.begin(), block.end());
    }
    return data;
}

/// The colour indices of one image; none unless there are exactly `pixelCount`.
std::optional<std::vector<std::uint8_t>> gifReadRaster(byteReader& in, std::size_t pixelCount) {
    const int dataSize = in.u8();
    const std::vector<std::uint8_t> data = gifReadSubBlocks(in);
    // The first code size is one more than `dataSize`, so 11 is the largest that fits. The
    // sub-blocks have been consumed by now, which leaves the reader at the next block even on
    // refusal.
    if (dataSize >= maxCodeSize) {
        return std::nullopt;
    }
    lzwDecoder decoder(dataSize);
    for (const std::uint8_t byte : data) {
        // Stopping at the first surplus keeps data that expands too far from filling memory; the
        // count below then refuses it.
        if (!decoder.feed(byte) || decoder.indices.size() > pixelCount) {
            break;
        }
    }
    return decoder.indices.size() == pixelCount ? std::optional(std::move(decoder.indices)) : std::nullopt;
}

/// The table that the packed byte `flags` announces, if it does.
std::optional<colorTableDef> gifInitColors(byteReader& in, std::uint8_t flags) {
    if ((flags & hasColorTable) == 0) {
        return std::nullopt;
    }
    colorTableDef table{};
    // The low three bits give the length: 0 means 2 entries and 7 means 256. Entries beyond it
    // stay 0, so every 8-bit index has a colour.
    std::generate_n(table.begin(), 2 << (flags & 7), [&] { return readRgbTriple(in); });
    return table;
}

/// The picture's rows in the order in which the file holds them.
std::vector<int> storedRowOrder(int height, bool interlaced) {
    struct passDef {
        int firstRow;
        int step;
    };
    // Interlaced rows come in four passes that together meet each row once. For 10 rows the order
    // is 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    const auto passes =
        interlaced ? std::vector<passDef>{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : std::vector<passDef>{{0, 1}};
    std::vector<int> rows;
    for (const passDef pass : passes) {
        for (int row = pass.firstRow; row < height; row += pass.step) {
            rows.push_back(row);
        }
    }
    return rows;
}

rasterPtr gifReadImage(byteReader& in, const std::optional<colorTableDef>& globalColors) {
    in.skip(4); // The position on the logical screen.
    const int width = in.u16Little();
    const int height = in.u16Little();
    const std::uint8_t flags = in.u8();
    // Has to be read before the image data, which follows it. A local table takes precedence over
    // the global one.
    const std::optional<colorTableDef> localColors = gifInitColors(in, flags);
    const std::optional<colorTableDef>& table = localColors ? localColors : globalColors;
    if (!table || width == 0 || height == 0 || !imageSizeFits(width, height)) {
        // The image data is still unread, so the reader does not stand at the start of a block.
        in.fail();
        return nullptr;
    }
    const auto indices = gifReadRaster(in, width * height);
    // Here the data has been consumed, so the reader is not failed and a later image can still be
    // decoded.
    if (!indices) {
        return nullptr;
    }
    rasterPtr raster = newRaster(width, height);
    // The count was checked to be width * height, so drawing `width` indices for each row ends
    // exactly at the end.
    auto index = indices->begin();
    for (const int row : storedRowOrder(height, (flags & isInterlaced) != 0)) {
        std::ranges::generate(raster->row(row), [&] { return (*table)[*index++]; });
    }
    return raster;
}

} // namespace

rasterPtr decodeGif(byteSpan bytes) {
    byteReader in(bytes);
    if (!asText(in.bytes(6)).starts_with("GIF")) {
        return nullptr;
    }
    in.skip(4); // The size of the logical screen.
    const std::uint8_t flags = in.u8();
    in.skip(2);
    const std::optional<colorTableDef> globalColors = gifInitColors(in, flags);
    rasterPtr lastImage;
    while (!in.atEnd()) {
        switch (static_cast<gifBlock>(in.u8())) {
        case gifBlock::image:
            // Replaces the image before it, even when this one gives null.
            lastImage = gifReadImage(in, globalColors);
            break;
        case gifBlock::extension:
            // Skips the label, so extensions of every kind are passed over alike.
            in.skip(1);
            gifReadSubBlocks(in);
            break;
        case gifBlock::trailer:
            return lastImage;
        case gifBlock::padding:
            break;
        default:
            // The length of an unknown block cannot be told, so there is no way to find the next
            // one.
            return nullptr;
        }
    }
    // The data ended without a trailer, which gives null even if images were decoded.
    return nullptr;
}

} // namespace vandrel
