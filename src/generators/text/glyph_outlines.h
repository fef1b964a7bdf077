#pragma once

#include "generators/text/ttf_font.h"
#include "geometry/curves/float_polygon.h"

namespace vandrel {

/// Closed outlines in font units.
using polygon2dArrayDef = std::vector<polygon2dDef>;

constexpr int maxGlyphSteps = 100;

/// One polygon for each contour, with `steps` points (limited to 1..`maxGlyphSteps`) for each half of a
/// curve. Empty for a blank or composite glyph, or one that the font does not have.
[[nodiscard]] polygon2dArrayDef ttfGetGlyphPolygons(const ttfFontDef& font, int glyph, int steps);

/// The outlines of a line of text that starts at `start`, without kerning; for previews.
[[nodiscard]] polygon2dArrayDef ttfGetStringPolygons(const ttfFontDef& font, std::u32string_view text,
                                                     int steps, point2dDef start = {});

/// The characters of `text` that show nothing although they are not white space, each once: those of blank
/// or composite glyphs, and those that the font lacks.
[[nodiscard]] std::u32string ttfCharsWithoutOutline(const ttfFontDef& font, std::u32string_view text);

} // namespace vandrel
