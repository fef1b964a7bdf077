/*
 * Reads TrueType fonts from bytes into glyph outlines, advances, kerning pairs and a map from
 * character codes to glyphs. Tables are found by tag in the directory at the start of the file,
 * and each is read through its own reader, whose offsets count from the start of that table.
 * Readers remember a failure, so most code reads on and checks once at the end. The number of
 * glyphs must be known first, because the outline and advance readers fill a list of that size.
 * Lookups on a finished font answer with glyph 0 or a distance of 0 when there is nothing to find.
 */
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
// This flag and the next have two meanings: for a one-byte delta they mean that it is positive,
// otherwise that the coordinate is unchanged and nothing is stored.
constexpr int xSameOrPositive = 0x10;
constexpr int ySameOrPositive = 0x20;
} // namespace pointFlag

// Works on a copy of the reader, so the position of the caller's reader does not move.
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
        // A directory record has 16 bytes: the tag, a checksum, the offset in the file at byte 8,
        // and the length, which is not used.
        byteReader record = in.section(16);
        if (asText(record.bytes(4)) == tag) {
            in.seek(at(record, 8).u32());
            // Makes the table's first byte position 0 of the new reader, as the offsets used by
            // the callers expect.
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
        // A repeated flag is followed by the number of extra copies: a count of 3 gives 4 equal
        // flags.
        flags.insert(flags.end(), (flag & pointFlag::repeats) != 0 ? 1 + in.u8() : 1, flag);
    }
    // The last run may go past the wanted number, and a failed reader may stop short of it.
    // Callers index one flag for each point.
    flags.resize(pointCount);
    return flags;
}

int readDelta(byteReader& in, int flag, int isByte, int sameOrPositive) {
    // A byte of 5 means 5 or -5 depending on the second flag. Without the byte flag, the delta is
    // either 0 or a signed 16-bit number.
    if ((flag & isByte) != 0) {
        return (flag & sameOrPositive) != 0 ? in.u8() : -in.u8();
    }
    return (flag & sameOrPositive) != 0 ? 0 : in.i16();
}

std::vector<ttfPointDef> readPoints(byteReader& in, int pointCount) {
    // The file stores all flags, then all x deltas, then all y deltas, so the three passes must
    // stay separate and in this order.
    const std::vector<std::uint8_t> flags = readPointFlags(in, pointCount);
    std::vector<ttfPointDef> points;
    std::int16_t x = 0;
    for (const int flag : flags) {
        // Deltas add up from point to point, starting at 0, and the sum is kept to 16 bits.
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
        // The index wraps, so that the last and the first point can also have an implied point
        // between them.
        const ttfPointDef& next = stored[(i + 1) % stored.size()];
        contour.push_back(point);
        if (!point.onCurve && !next.onCurve) {
            // Control points at x = 10 and 21 give 15, as the division drops the half. The new
            // point takes `onCurve` from the default of its type.
            contour.push_back({.x = static_cast<std::int16_t>((point.x + next.x) / 2),
                               .y = static_cast<std::int16_t>((point.y + next.y) / 2)});
        }
    }
    return contour;
}

bool readContours(byteReader record, ttfGlyphDef& glyph) {
    constexpr std::size_t boundingBoxSize = 8;
    const int contourCount = record.atEnd() ? 0 : record.i16();
    // An empty record is a blank glyph, and a negative count marks a composite one. Both keep an
    // empty contour list without making the font fail.
    if (contourCount <= 0) {
        return record.ok();
    }
    record.skip(boundingBoxSize);
    std::vector<int> starts = {0};
    for (int i = 0; i < contourCount && record.ok(); ++i) {
        // The file gives the last point of each contour. Last points 3 and 7 make the starts 0, 4,
        // 8, and the final entry is also the number of points.
        starts.push_back(record.u16() + 1);
    }
    const std::size_t instructionSize = record.u16();
    record.skip(instructionSize);
    const std::vector<ttfPointDef> points = readPoints(record, starts.back());
    // Sorted starts ensure that no contour has a negative size or reaches past the points, which
    // `subspan` below requires.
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
    // Short offsets are stored halved. Each call moves `loca` on by one entry, and there is one
    // entry more than there are glyphs, because the end of a glyph is the start of the next.
    const auto nextOffset = [&]() -> std::size_t { return longOffsets ? loca.u32() : 2 * loca.u16(); };
    glyf.seek(nextOffset());
    for (ttfGlyphDef& glyph : glyphs) {
        const std::size_t end = nextOffset();
        // The order test comes first because the subtraction is unsigned and would wrap. Two equal
        // offsets give an empty section, thus a blank glyph.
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
            // Each metric has 4 bytes, of which the first two are the advance. With the 2 metrics
            // 600 and 500, four glyphs get 600, 500, 500, 500.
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
        // The mask keeps the format byte and the two lowest flags. Coverage 0x0009 passes, while
        // 0x0003, which holds minimum values, and 0x0101, which has another format, do not.
        if ((kern.u16() & coverageMask) == horizontalPairs) {
            std::vector<ttfKerningPairDef> pairs(kern.u16());
            kern.skip(searchHintsSize);
            for (ttfKerningPairDef& pair : pairs) {
                // Braces evaluate their initializers from left to right, so the three reads follow
                // the order in the file.
                pair = {.left = kern.u16(), .right = kern.u16(), .value = kern.i16()};
            }
            return kern.ok() ? pairs : std::vector<ttfKerningPairDef>();
        }
        // The length counts from the start of the subtable, including its header.
        kern.seek(start + length);
    }
    return {};
}

void readByteMap(byteReader& in, ttfCharMapDef& map) {
    std::ranges::generate(map, [&] { return in.u8(); });
}

void readTrimmedMap(byteReader& in, ttfCharMapDef& map) {
    const int first = in.u16();
    // Codes past the end of the map are dropped, and those outside the stored range keep the value
    // they had.
    const int end = std::min(first + in.u16(), countOf(map));
    for (int code = first; code < end; ++code) {
        map[code] = in.u16();
    }
}

/// Four arrays follow each other: the segments' last codes, first codes, deltas and glyph array offsets.
void readSegmentMap(byteReader& in, ttfCharMapDef& map) {
    // This is the size of one array in bytes, twice the number of segments, which is why `entry`
    // advances by 2. A padding word after the last codes accounts for the 2 added below.
    const std::size_t arraySize = in.u16();
    const std::size_t lastCodes = in.position() + searchHintsSize;
    const std::size_t firstCodes = lastCodes + arraySize + 2;
    const auto wordAt = [&](std::size_t offset) -> int {
        in.seek(offset);
        return in.u16();
    };
    // Carried over from segment to segment and never lowered, so each code is set at most once.
    // Where segments overlap the earlier one wins, and the work is limited by the size of the map.
    int code = 0;
    for (std::size_t entry = 0; entry < arraySize; entry += 2) {
        const int last = std::min(wordAt(lastCodes + entry), countOf(map) - 1);
        const int first = wordAt(firstCodes + entry);
        const int delta = wordAt(firstCodes + arraySize + entry);
        const std::size_t offsetPosition = firstCodes + 2 * arraySize + entry;
        const int offset = wordAt(offsetPosition);
        for (code = std::max(code, first); code <= last; ++code) {
            // A nonzero offset counts from the place where it is stored. With 20 stored at byte
            // 100 and a first code of 65, the glyph for code 67 is at 100 + 20 + 4 = 124.
            const int glyph = offset == 0 ? code : wordAt(offsetPosition + offset + 2 * (code - first));
            // A 0 from the glyph array means that the glyph is missing, so the delta must not be
            // added to it.
            map[code] = offset != 0 && glyph == 0 ? 0 : glyph + delta;
        }
    }
}

constexpr int anyEncoding = -1;

// One kind of `cmap` subtable that can be read: what identifies it, the function that fills the
// map from it, and the codes by which the map is then indexed.
struct charMapKindDef {
    int platform = 0;
    int encoding = 0;
    int format = 0;
    void (*read)(byteReader& in, ttfCharMapDef& map) = nullptr;
    ttfCharCodes codes = ttfCharCodes::unicode;
};

// In order of preference.
constexpr charMapKindDef charMapKinds[] = {
    {.platform = 1, .encoding = 0, .format = 0, .read = readByteMap, .codes = ttfCharCodes::macRoman},
    {.platform = 3, .encoding = 1, .format = 4, .read = readSegmentMap},
    {.platform = 0, .encoding = anyEncoding, .format = 4, .read = readSegmentMap},
    {.platform = 1, .encoding = 0, .format = 6, .read = readTrimmedMap, .codes = ttfCharCodes::macRoman},
};

/// The characters of the Macintosh codes 128 to 255; those below are ASCII.
constexpr std::array<char32_t, 128> macRomanHigh = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
    0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
    0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
    0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265,
    0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF,
    0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
    0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044,
    0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
    0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

/// The code of `character` in a map of these codes; none past the map.
std::optional<int> mapCode(char32_t character, ttfCharCodes codes) {
    constexpr char32_t asciiEnd = 0x80;
    // Unicode maps are indexed by the character itself, and Macintosh codes below 128 are the same
    // as ASCII.
    if (codes == ttfCharCodes::unicode || character < asciiEnd) {
        return character < std::tuple_size_v<ttfCharMapDef> ? std::optional(static_cast<int>(character))
                                                            : std::nullopt;
    }
    const auto found = std::ranges::find(macRomanHigh, character);
    return found != macRomanHigh.end()
               ? std::optional(static_cast<int>(asciiEnd + (found - macRomanHigh.begin())))
               : std::nullopt;
}

bool readCharMap(byteReader cmap, ttfCharMapDef& map, ttfCharCodes& codes) {
    constexpr std::size_t lengthAndLanguageSize = 4;
    // The kinds form the outer loop, so the preferred kind wins wherever it stands in the file.
    // The records are read again from the start for each kind.
    for (const charMapKindDef& kind : charMapKinds) {
        byteReader records = at(cmap, 2);
        for (int left = records.u16(); left > 0; --left) {
            const int platform = records.u16();
            const int encoding = records.u16();
            // Subtable offsets count from the start of `cmap`, and a separate reader leaves the
            // position in the records alone.
            byteReader subtable = at(cmap, records.u32());
            if (platform == kind.platform && (encoding == kind.encoding || kind.encoding == anyEncoding) &&
                subtable.u16() == kind.format) {
                subtable.skip(lengthAndLanguageSize);
                kind.read(subtable, map);
                codes = kind.codes;
                // The first match decides: if it cannot be read to its end, no other subtable is
                // tried.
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
    // The tests run from left to right and stop at the first failure. The `name` table must exist
    // although nothing is read from it. Kerning is not tested, so a font without a usable `kern`
    // table is accepted with no pairs.
    const bool isWhole = at(head, magicOffset).u32() == headMagic && maxp.ok() && table("name").ok() &&
                         readAdvances(table("hhea"), table("hmtx"), font.glyphs) &&
                         readOutlines(table("loca"), table("glyf"), longOffsets, font.glyphs) &&
                         readCharMap(table("cmap"), font.charMap, font.charCodes);
    return isWhole ? std::optional(std::move(font)) : std::nullopt;
}

std::optional<ttfFontDef> readTtfFile(const std::string& path, fileReasonDef* why) {
    const std::optional<fileBytes> bytes = loadFile(path, why);
    std::optional<ttfFontDef> font = bytes ? readTtfFont(*bytes) : std::nullopt;
    if (bytes && !font) {
        // Separates a broken font from a file of another kind. The text must match the wording of
        // `fileLook` exactly, or broken fonts would be reported as other files.
        const bool isFont = fileLook(*bytes) == "a TrueType font";
        setReason(why, isFont ? fileReasonDef{.fault = fileFault::damaged} : otherKind(*bytes));
    }
    return font;
}

int ttfGetNumGlyph(const ttfFontDef& font, char32_t character) {
    const std::optional<int> code = mapCode(character, font.charCodes);
    // A character without a code gives glyph 0. The number comes from the file and is not compared
    // with the number of glyphs, so users of it check the range themselves, as
    // `ttfGetGlyphAdvance` does.
    return code ? font.charMap[*code] : 0;
}

float ttfGetGlyphAdvance(const ttfFontDef& font, int glyph) {
    return glyph >= 0 && glyph < countOf(font.glyphs) ? static_cast<float>(font.glyphs[glyph].advance) : 0;
}

float ttfGetKerning(const ttfFontDef& font, int left, int right) {
    const auto pair = std::ranges::find_if(font.kerning, [&](const ttfKerningPairDef& candidate) {
        return candidate.left == left && candidate.right == right;
    });
    // A left glyph of 0 never kerns, which lets callers pass 0 when there is no previous
    // character. If a pair is stored twice, the first one counts.
    return left == 0 || pair == font.kerning.end() ? 0 : static_cast<float>(pair->value);
}

} // namespace vandrel
