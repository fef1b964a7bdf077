#pragma once

#include "base/io/byte_reader.h"
#include "base/io/file_reason.h"

#include <array>
#include <string>
#include <vector>

namespace vandrel {

/// In font units, y upward.
struct ttfPointDef {
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool onCurve = true; ///< Otherwise the control point of a quadratic curve.

    bool operator==(const ttfPointDef&) const = default;
};

/// A closed outline, clockwise around ink. No two neighbouring points are both off the curve.
using ttfContourDef = std::vector<ttfPointDef>;

struct ttfGlyphDef {
    int advance = 0;
    std::vector<ttfContourDef> contours; ///< Empty for a blank or a composite glyph.
};

struct ttfKerningPairDef {
    int left = 0;
    int right = 0;
    int value = 0;
};

/// The glyph of each single-byte character.
using ttfCharMapDef = std::array<std::uint16_t, 256>;

/// What the codes of a character map stand for.
enum class ttfCharCodes { unicode, macRoman };

struct ttfFontDef {
    bool bold = false;
    bool italic = false;
    bool fixed = false; ///< Never set: no table that we read tells it.
    std::vector<ttfGlyphDef> glyphs;
    ttfCharMapDef charMap = {};
    ttfCharCodes charCodes = ttfCharCodes::unicode;
    std::vector<ttfKerningPairDef> kerning;
};

/// None when the data is damaged, or lacks a needed table or a character map that we can use.
[[nodiscard]] std::optional<ttfFontDef> readTtfFont(byteSpan bytes);

/// The same for a file; the reason for none goes to `why`.
[[nodiscard]] std::optional<ttfFontDef> readTtfFile(const std::string& path, fileReasonDef* why = nullptr);

/// The glyph of a Unicode character. Glyph 0, the font's sign for a missing character, also stands for
/// every character that the map does not hold.
[[nodiscard]] int ttfGetNumGlyph(const ttfFontDef& font, char32_t character);

/// In font units; 0 for a glyph that the font does not have.
[[nodiscard]] float ttfGetGlyphAdvance(const ttfFontDef& font, int glyph);

/// What is added to the advance of `left` when `right` follows it.
[[nodiscard]] float ttfGetKerning(const ttfFontDef& font, int left, int right);

} // namespace vandrel
