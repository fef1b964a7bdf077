/*
 * Turns the contours of font glyphs into polygons by sampling their quadratic curves. Each contour
 * point adds its own share of points, up to where the share of the next one begins, so the
 * polygons close without a repeated end. This needs contours in which an on-curve point stands
 * between any two control points. Lines of text are these polygons moved along by the glyphs'
 * advances, all in font units.
 */
#include "generators/text/glyph_outlines.h"

namespace vandrel {
namespace {

point2dDef positionOf(const ttfPointDef& point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// Appends the half, starting at `firstT`, of the quadratic curve whose control point is `control`.
void addHalfCurve(polygon2dDef& polygon, const ttfContourDef& contour, int control, float firstT, int steps) {
    // The index wraps because the neighbours of a control point may lie across the end of the
    // contour: for control 0, the point before it is the last one.
    const auto point = [&](int index) { return positionOf(contour[wrapIndex(index, countOf(contour))]); };
    for (int k = 0; k < steps; ++k) {
        // The end of the half is left out, as the next half or point starts there. With 2 steps
        // the halves give t = 0, 0.25 and then 0.5, 0.75.
        const float t = firstT + static_cast<float>(k) / static_cast<float>(2 * steps);
        polygon.points.push_back(point(control - 1) * ((1 - t) * (1 - t)) +
                                 point(control) * (2 * t * (1 - t)) + point(control + 1) * (t * t));
    }
}

polygon2dDef flatten(const ttfContourDef& contour, int steps) {
    polygon2dDef polygon;
    for (int i = 0; i < countOf(contour); ++i) {
        if (!contour[i].onCurve) {
            addHalfCurve(polygon, contour, i, 0.5F, steps);
        } else if (!contour[(i + 1) % contour.size()].onCurve) {
            // The control point itself adds the second half when its turn comes in the loop.
            addHalfCurve(polygon, contour, i + 1, 0, steps);
        } else {
            polygon.points.push_back(positionOf(contour[i]));
        }
    }
    return polygon;
}

} // namespace

polygon2dArrayDef ttfGetGlyphPolygons(const ttfFontDef& font, int glyph, int steps) {
    polygon2dArrayDef polygons;
    if (glyph >= 0 && glyph < countOf(font.glyphs)) {
        for (const ttfContourDef& contour : font.glyphs[glyph].contours) {
            polygons.push_back(flatten(contour, std::clamp(steps, 1, maxGlyphSteps)));
        }
    }
    return polygons;
}

polygon2dArrayDef ttfGetStringPolygons(const ttfFontDef& font, std::u32string_view text, int steps,
                                       point2dDef start) {
    polygon2dArrayDef line;
    point2dDef pen = start;
    for (const char32_t character : text) {
        // A character that the font lacks becomes glyph 0, so the outline and advance of that
        // glyph are used for it.
        const int glyph = ttfGetNumGlyph(font, character);
        for (polygon2dDef& polygon : ttfGetGlyphPolygons(font, glyph, steps)) {
            for (point2dDef& point : polygon.points) {
                point = point + pen;
            }
            line.push_back(std::move(polygon));
        }
        pen.x += ttfGetGlyphAdvance(font, glyph);
    }
    return line;
}

std::u32string ttfCharsWithoutOutline(const ttfFontDef& font, std::u32string_view text) {
    constexpr std::u32string_view whiteSpace = U" \t\u00A0";
    std::u32string blank;
    for (const char32_t character : text) {
        const int glyph = ttfGetNumGlyph(font, character);
        const auto holds = [&](std::u32string_view characters) {
            return characters.find(character) != std::u32string_view::npos;
        };
        // One step for each half curve is enough, as the test is just whether there are polygons.
        // Searching `blank` first keeps each character from being listed twice.
        if (!holds(whiteSpace) && !holds(blank) &&
            (glyph == 0 || ttfGetGlyphPolygons(font, glyph, 1).empty())) {
            blank += character;
        }
    }
    return blank;
}

} // namespace vandrel
