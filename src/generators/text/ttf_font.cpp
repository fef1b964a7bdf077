#include "generators/text/ttf_font.h"

#include "base/core/numbers.h"
#include "base/io/files.h"

namespace vandrel {
namespace {

constexpr std::uint32_t headMagic = 0x5F0F3CF5;
/// The three numbers that prepare a binary search in several tables.
constexpr std::size_t searchHintsSize = 6;

namespace pointFlag {
constexpr int onCurve = 0x01;
constexpr int xIsByte = 0x02;
constexpr int yIsByte = 0x04;
constexpr int repeats = 0x08;
constexpr int xSameOrPositive = 0x10;
constexpr int ySameOrPositive = 0x20;
} // namespace pointFlag

byteReader at(byteReader in, std::size_t offset) {
    in.seek(offset);
    return in;
}

/// A reader from the start of the table to the end of the file, for stored table lengths are often wrong.
/// A failed one when there is no such table.
byteReader findTable(byteSpan file, std::string_view tag) {
    byteReader in = at(byteReader(file), 4);
    const int tableCount = in.u16();
    in.skip(searchHintsSize);
    for (int i = 0; i < tableCount; ++i) {
        byteReader record = in.section(16);
        if (asText(record.bytes(4)) == tag) {
            in.seek(at(record, 8).u32());
            return in.section(in.remaining());
        }
    }
    in.fail();
    return in;
}

std::vector<std::uint8_t> readPointFlags(byteReader& in, int pointCount) {
    std::vector<std::uint8_t> flags;
    while (countOf(flags) < pointCount && in.ok()) {
        const std::uint8_t flag = in.u8();
        flags.insert(flags.end(), (flag & pointFlag::repeats) != 0 ? 1 + in.u8() : 1, flag);
    }
    flags.resize(pointCount);
    return flags;
}

int readDelta(byteReader& in, int flag, int isByte, int sameOrPositive) {
    if ((flag & isByte) != 0) {
        return (flag & sameOrPositive) != 0 ? in.u8() : -in.u8();
    }
    return (flag & sameOrPositive) != 0 ? 0 : in.i16();
}

std::vector<ttfPointDef> readPoints(byteReader& in, int pointCount) {
    const std::vector<std::uint8_t> flags = readPointFlags(in, pointCount);
    std::vector<ttfPointDef> points;
    std::int16_t x = 0;
    for (const int flag : flags) {
        x = static_cast<std::int16_t>(x +
                                      readDelta(in, flag, pointFlag::xIsByte, pointFlag::xSameOrPositive));
        points.push_back({.x = x, .onCurve = (flag & pointFlag::onCurve) != 0});
    }
    std::int16_t y = 0;
    for (int i = 0; i < pointCount; ++i) {
        const int delta = readDelta(in, flags[i], pointFlag::yIsByte, pointFlag::ySameOrPositive);
        points[i].y = y = static_cast<std::int16_t>(y + delta);
    }
    return points;
}

/// The file leaves out the on-curve point midway between two control points.
ttfContourDef withImpliedPoints(std::span<const ttfPointDef> stored) {
    ttfContourDef contour;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const ttfPointDef& point = stored[i];
        const ttfPointDef& next = stored[(i + 1) % stored.size()];
        contour.push_back(point);
        if (!point.onCurve && !next.onCurve) {
            contour.push_back({.x = static_cast<std::int16_t>((point.x + next.x) / 2),
                               .y = static_cast<std::int16_t>((point.y + next.y) / 2)});
        }
    }
    return contour;
}

bool readContours(byteReader record, ttfGlyphDef& glyph) {
    constexpr std::size_t boundingBoxSize = 8;
    const int contourCount = record.atEnd() ? 0 : record.i16();
    if (contourCount <= 0) {
        return record.ok();
    }
    record.skip(boundingBoxSize);
    std::vector<int> starts = {0};
    for (int i = 0; i < contourCount && record.ok(); ++i) {
        starts.push_back(record.u16() + 1);
    }
    const std::size_t instructionSize = record.u16();
    record.skip(instructionSize);
    const std::vector<ttfPointDef> points = readPoints(record, starts.back());
    if (!record.ok() || !std::ranges::is_sorted(starts)) {
        return false;
    }
    for (int i = 0; i < contourCount; ++i) {
        glyph.contours.push_back(
            withImpliedPoints(std::span(points).subspan(starts[i], starts[i + 1] - starts[i])));
    }
    return true;
}

bool readOutlines(byteReader loca, byteReader glyf, bool longOffsets, std::vector<ttfGlyphDef>& glyphs) {
    const auto nextOffset = [&]() -> std::size_t { return longOffsets ? loca.u32() : 2 * loca.u16(); };
    glyf.seek(nextOffset());
    for (ttfGlyphDef& glyph : glyphs) {
        const std::size_t end = nextOffset();
        if (end < glyf.position() || !readContours(glyf.section(end - glyf.position()), glyph)) {
            return false;
        }
    }
    return loca.ok() && glyf.ok();
}

/// Glyphs beyond the stored metrics repeat the last advance.
bool readAdvances(byteReader hhea, byteReader hmtx, std::vector<ttfGlyphDef>& glyphs) {
    constexpr std::size_t metricCountOffset = 34;
    hhea.seek(metricCountOffset);
    const int metricCount = hhea.u16();
    int advance = 0;
    for (int i = 0; i < countOf(glyphs); ++i) {
        if (i < metricCount) {
            advance = hmtx.section(4).u16();
        }
        glyphs[i].advance = advance;
    }
    return hhea.ok() && hmtx.ok();
}

/// The pairs of the first subtable that holds plain horizontal kerning.
std::vector<ttfKerningPairDef> readKerning(byteReader kern) {
    constexpr int coverageMask = 0xFF03;
    constexpr int horizontalPairs = 0x0001;
    kern.skip(2);
    for (int subtables = kern.u16(); subtables > 0; --subtables) {
        const std::size_t start = kern.position();
        kern.skip(2);
        const std::size_t length = kern.u16();
        if ((kern.u16() & coverageMask) == horizontalPairs) {
            std::vector<ttfKerningPairDef> pairs(kern.u16());
            kern.skip(searchHintsSize);
            for (ttfKerningPairDef& pair : pairs) {
                pair = {.left = kern.u16(), .right = kern.u16(), .value = kern.i16()};
            }
            return kern.ok() ? pairs : std::vector<ttfKerningPairDef>();
        }
        kern.seek(start + length);
    }
    return {};
}

void readByteMap(byteReader& in, ttfCharMapDef& map) {
    std::ranges::generate(map, [&] { return in.u8(); });
}

void readTrimmedMap(byteReader& in, ttfCharMapDef& map) {
    const int first = in.u16();
    const int end = std::min(first + in.u16(), countOf(map));
    for (int code = first; code < end; ++code) {
        map[code] = in.u16();
    }
}

/// Four arrays follow each other: the segments' last codes, first codes, deltas and glyph array offsets.
void readSegmentMap(byteReader& in, ttfCharMapDef& map) {
    const std::size_t arraySize = in.u16();
    const std::size_t lastCodes = in.position() + searchHintsSize;
    const std::size_t firstCodes = lastCodes + arraySize + 2;
    const auto wordAt = [&](std::size_t offset) -> int {
        in.seek(offset);
        return in.u16();
    };
    int code = 0;
    for (std::size_t entry = 0; entry < arraySize; entry += 2) {
        const int last = std::min(wordAt(lastCodes + entry), countOf(map) - 1);
        const int first = wordAt(firstCodes + entry);
        const int delta = wordAt(firstCodes + arraySize + entry);
        const std::size_t offsetPosition = firstCodes + 2 * arraySize + entry;
        const int offset = wordAt(offsetPosition);
        for (code = std::max(code, first); code <= last; ++code) {
            const int glyph = offset == 0 ? code : wordAt(offsetPosition + offset + 2 * (code - first));
            map[code] = offset != 0 && glyph == 0 ? 0 : glyph + delta;
        }
    }
}

constexpr int anyEncoding = -1;

struct charMapKindDef {
    int platform = 0;
    int encoding = 0;
    int format = 0;
    void (*read)(byteReader& in, ttfCharMapDef& map) = nullptr;
};

// In order of preference.
constexpr charMapKindDef charMapKinds[] = {
    {.platform = 1, .encoding = 0, .format = 0, .read = readByteMap},
    {.platform = 3, .encoding = 1, .format = 4, .read = readSegmentMap},
    {.platform = 0, .encoding = anyEncoding, .format = 4, .read = readSegmentMap},
    {.platform = 1, .encoding = 0, .format = 6, .read = readTrimmedMap},
};

bool readCharMap(byteReader cmap, ttfCharMapDef& map) {
    constexpr std::size_t lengthAndLanguageSize = 4;
    for (const charMapKindDef& kind : charMapKinds) {
        byteReader records = at(cmap, 2);
        for (int left = records.u16(); left > 0; --left) {
            const int platform = records.u16();
            const int encoding = records.u16();
            byteReader subtable = at(cmap, records.u32());
            if (platform == kind.platform && (encoding == kind.encoding || kind.encoding == anyEncoding) &&
                subtable.u16() == kind.format) {
                subtable.skip(lengthAndLanguageSize);
                kind.read(subtable, map);
                return subtable.ok() && records.ok();
            }
        }
    }
    return false;
}

} // namespace

std::optional<ttfFontDef> readTtfFont(byteSpan bytes) {
    constexpr std::size_t magicOffset = 12;
    constexpr std::size_t styleOffset = 44;
    constexpr std::size_t locaFormatOffset = 50;
    constexpr std::size_t glyphCountOffset = 4;
    const auto table = [&](std::string_view tag) { return findTable(bytes, tag); };

    byteReader head = table("head");
    const int style = at(head, styleOffset).u16();
    head.seek(locaFormatOffset);
    const bool longOffsets = head.u16() != 0;
    byteReader maxp = at(table("maxp"), glyphCountOffset);

    ttfFontDef font = {.bold = (style & 1) != 0,
                       .italic = (style & 2) != 0,
                       .glyphs = std::vector<ttfGlyphDef>(maxp.u16()),
                       .kerning = readKerning(table("kern"))};
    const bool isWhole = at(head, magicOffset).u32() == headMagic && maxp.ok() && table("name").ok() &&
                         readAdvances(table("hhea"), table("hmtx"), font.glyphs) &&
                         readOutlines(table("loca"), table("glyf"), longOffsets, font.glyphs) &&
                         readCharMap(table("cmap"), font.charMap);
    return isWhole ? std::optional(std::move(font)) : std::nullopt;
}

std::optional<ttfFontDef> readTtfFile(const std::string& path, fileReasonDef* why) {
    const std::optional<fileBytes> bytes = loadFile(path, why);
    std::optional<ttfFontDef> font = bytes ? readTtfFont(*bytes) : std::nullopt;
    if (bytes && !font) {
        const bool isFont = fileLook(*bytes) == "a TrueType font";
        setReason(why, isFont ? fileReasonDef{.fault = fileFault::damaged} : otherKind(*bytes));
    }
    return font;
}

int ttfGetNumGlyph(const ttfFontDef& font, char character) {
    return font.charMap[static_cast<std::uint8_t>(character)];
}

float ttfGetGlyphAdvance(const ttfFontDef& font, int glyph) {
    return glyph >= 0 && glyph < countOf(font.glyphs) ? static_cast<float>(font.glyphs[glyph].advance) : 0;
}

float ttfGetKerning(const ttfFontDef& font, int left, int right) {
    const auto pair = std::ranges::find_if(font.kerning, [&](const ttfKerningPairDef& candidate) {
        return candidate.left == left && candidate.right == right;
    });
    return left == 0 || pair == font.kerning.end() ? 0 : static_cast<float>(pair->value);
}

} // namespace vandrel
