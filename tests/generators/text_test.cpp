/*
 * Reads TrueType fonts and turns their glyphs into outlines and solid letters. A tiny font made in
 * memory gives exact values and is then damaged, while the installed DejaVu fonts are compared
 * with FreeType as a second reader. The helpers measure meshes independently of the builder: the
 * area enclosed by the outlines must equal the area of the front caps, and each cap must be
 * convex.
 */
#include "generators/text/glyph_outlines.h"
#include "generators/text/text_mesh.h"
#include "support/base/damage.h"
#include "support/generators/tiny_font.h"
#include "support/render3d/mesh_check.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <map>

namespace vandrel {
namespace {

/// The files of the DejaVu fonts, which are installed with the program, by name.
std::map<std::string, std::string> dejaVuFiles() {
    // A null configuration means fontconfig's current one. The set and the strings in it belong to
    // the library and must not be freed here.
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    std::map<std::string, std::string> files;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file);
        const std::filesystem::path path = reinterpret_cast<const char*>(file);
        if (path.stem().string().starts_with("DejaVu")) {
            files[path.stem()] = path;
        }
    }
    // This releases the font set, so it comes after the paths have been copied into the map.
    FcFini();
    return files;
}

std::optional<ttfFontDef> parse(const std::string& bytes) {
    return readTtfFont(asBytes(bytes));
}

vector3dDef sizeOf(const obj3dDef& obj) {
    return obj3dExtent(obj).max - obj3dExtent(obj).min;
}

// Sums the signed area under each edge, so clockwise outlines count as positive and holes, which
// run the other way, are subtracted. The square (0,0), (0,2), (2,2), (2,0) gives 2 * (2 + 2) / 2 =
// 4.
double inkArea(const polygon2dArrayDef& outlines) {
    double area = 0;
    for (const polygon2dDef& outline : outlines) {
        for (int i = 0; i < outline.nbPoints(); ++i) {
            const point2dDef a = outline.points[i];
            const point2dDef b = outline.points[(i + 1) % outline.nbPoints()];
            area += (double{b.x} - a.x) * (double{a.y} + b.y) / 2;
        }
    }
    return area;
}

// Positive when c lies to the left of the line from a to b in the xy plane, negative to the right
// and 0 on it. Depth is ignored.
double turn(vector3dDef a, vector3dDef b, vector3dDef c) {
    return vectorCross(b - a, c - a).z;
}

// Tests each pair of edges once. They cross when the ends of each lie strictly on opposite sides
// of the other, so neighbours that share a corner give a product of 0 and do not count.
bool crossesItself(const obj3dDef& obj, const face3dDef& face) {
    for (int i = 0; i < face.nbPoints(); ++i) {
        for (int j = 0; j < i; ++j) {
            const vector3dDef a = obj.cornerPosition(face, i);
            const vector3dDef b = obj.cornerPosition(face, face.nextCorner(i));
            const vector3dDef c = obj.cornerPosition(face, j);
            const vector3dDef d = obj.cornerPosition(face, face.nextCorner(j));
            if (turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0) {
                return true;
            }
        }
    }
    return false;
}

/// The area of the caps that face -z. One that crosses itself is left out.
double frontArea(const obj3dDef& obj) {
    double area = 0;
    for (const face3dDef& face : obj.faces) {
        // The side walls have normals without a z part, so the limit leaves them out along with
        // the back caps.
        area += face.normal.local.z < -0.5 && !crossesItself(obj, face) ? faceArea(obj, face) : 0;
    }
    return area;
}

bool isConvexCap(const obj3dDef& obj, const face3dDef& face) {
    for (int i = 0; i < face.nbPoints(); ++i) {
        const vector3dDef corner = obj.cornerPosition(face, i);
        const vector3dDef in = vectorNorm(corner - obj.cornerPosition(face, face.previousCorner(i)));
        const vector3dDef out = vectorNorm(obj.cornerPosition(face, face.nextCorner(i)) - corner);
        // Both edges have length 1, so the value is the sine of the turn at this corner. The small
        // tolerance, about half a degree, lets nearly straight corners pass despite rounding.
        if (vectorDot(vectorCross(in, out), face.normal.local) < -0.01) {
            return false;
        }
    }
    return true;
}

TEST(Font, TinyFontIsReadPointForPoint) {
    for (const int charMapFormat : {0, 6}) {
        const ttfFontDef font = parse(tinyFont(charMapFormat)).value();
        EXPECT_TRUE(font.italic && !font.bold);
        EXPECT_EQ(ttfGetNumGlyph(font, 'A'), 2);
        EXPECT_EQ(ttfGetNumGlyph(font, 'Z'), 0);
        EXPECT_TRUE(font.glyphs[1].contours.empty());
        // The second point is not stored in the font but implied halfway between two off-curve
        // points: -101 / 2, cut to -50.
        const ttfContourDef expected = {{0, 0, false}, {-50, 0}, {-101, 0, false}, {0, 300}};
        EXPECT_EQ(font.glyphs[2].contours.at(0), expected);
        // The advance exceeds 32767, so reading it as a signed 16-bit number would make it
        // negative.
        EXPECT_EQ(ttfGetGlyphAdvance(font, 2), 40000);
        EXPECT_EQ(ttfGetGlyphAdvance(font, 3), 0);
        EXPECT_EQ(ttfGetKerning(font, 2, 2), -80);
        // Too few steps still give the middle of the curve. From (0, 300) through the control
        // point (0, 0) to (-50, 0), that is (-50 / 4, 300 / 4) = (-12.5, 75).
        EXPECT_EQ(ttfGetGlyphPolygons(font, 2, -5)[0].points[0], (point2dDef{-12.5, 75}));
        // The step count is capped: the contour's two curves get 200 points each.
        EXPECT_EQ(ttfGetGlyphPolygons(font, 2, 1'000'000'000)[0].nbPoints(), 400);
        // The space moves the letter right by its advance of 500 and the offset lifts it by 5:
        // -12.5 + 500 and 75 + 5.
        EXPECT_EQ(ttfGetStringPolygons(font, U" A", 1, {0, 5})[0].points[0], (point2dDef{487.5, 80}));
    }
}

TEST(Font, DamagedFontsAreRefusedOrHarmless) {
    EXPECT_FALSE(parse(tinyFont(2))) << "no character map that we can use";
    for (const char* needed : {"head", "maxp", "name", "loca", "hhea", "hmtx", "glyf", "cmap", "\x5F\x0F"}) {
        // Each round starts from a fresh copy, so that exactly one name is broken at a time.
        std::string bytes = tinyFont();
        bytes[bytes.find(needed)] = '?';
        EXPECT_FALSE(parse(bytes)) << needed;
    }
    forEachCut(tinyFont(), [](const std::string& cut) { EXPECT_FALSE(parse(cut)); });
    forEachFlip(
        tinyFont(),
        [](const std::string& damaged) {
            if (const std::optional<ttfFontDef> font = parse(damaged)) {
                // The text has a repeated letter and a space, so a damaged font that still loads
                // goes through advances as well as outlines.
                std::ignore = ttfGetStringObj3d(*font, U"A A", 2, 1);
            }
        },
        2000);
}

TEST(Text, LettersAreSolidsOfConvexFaces) {
    const ttfFontDef font = readTtfFile(dejaVuFiles().at("DejaVuSans")).value();
    const auto build = [&](std::u32string_view text) { return ttfGetStringObj3d(font, text, 1, 0.04F); };
    EXPECT_TRUE(isNear(sizeOf(*build(U" I")), {8.08, 59.72, 1}));
    EXPECT_NEAR(meshVolume(*build(U"I")), 482.54, 0.01);
    EXPECT_EQ(build(U"o")->nbVertex(), 64);
    EXPECT_NEAR(meshVolume(*build(U"o")), 839.94, 0.01);
    // A scale of 0 acts like 1, so the size comes out in font units.
    EXPECT_TRUE(isNear(sizeOf(*ttfGetStringObj3d(font, U"I", 1, 0)), {202, 1493, 1}));
    EXPECT_FALSE(build(U"  "));

    const obj3dPtr line = ttfGetStringObj3d(font, U"HUoB8@%g#", 3, 0.04F);
    EXPECT_TRUE(isClosedSolid(*line));
    EXPECT_TRUE(isNear(obj3dBarycentre(*line), {}, 0.01F));
    EXPECT_TRUE(std::ranges::all_of(line->faces, [&](const auto& face) { return isConvexCap(*line, face); }));

    const auto inkOf = [&](char c) {
        return obj3dExtent(*ttfGetGlyphFaces(font, ttfGetNumGlyph(font, c), 1, 1));
    };
    // The width runs from the left edge of A's ink to the right edge of V's. V starts after A's
    // advance of 1401, drawn back by a kerning of 131.
    EXPECT_NEAR(sizeOf(*build(U"AV")).x / 0.04, 1401 - 131 + inkOf('V').max.x - inkOf('A').min.x, 0.01);
}

TEST(Text, TheFinestResolutionIsSplitWithoutAStall) {
    const ttfFontDef font = readTtfFile(dejaVuFiles().at("DejaVuSerif")).value();
    const obj3dPtr sign = ttfGetStringObj3d(font, U"@", maxGlyphSteps, 1);
    EXPECT_TRUE(isClosedSolid(*sign));
    EXPECT_TRUE(std::ranges::all_of(sign->faces, [&](const auto& face) { return isConvexCap(*sign, face); }));
    const double ink = inkArea(ttfGetGlyphPolygons(font, ttfGetNumGlyph(font, '@'), maxGlyphSteps));
    // The areas are compared as a ratio because a cap that crosses itself is left out of the front
    // area, and a tiny loss is accepted at this resolution.
    EXPECT_NEAR(frontArea(*sign) / ink, 1, 1e-3);
}

// Solids stay in font units, so cap and outline areas can be compared directly, to within 1 square
// unit. Characters without an outline give no solid and are skipped.
void expectExactCaps(const ttfFontDef& font) {
    for (char character = '!'; character <= '~'; ++character) {
        const int glyph = ttfGetNumGlyph(font, character);
        if (const obj3dPtr solid = ttfGetGlyphFaces(font, glyph, 2, 10)) {
            EXPECT_TRUE(isClosedSolid(*solid)) << character;
            const double ink = inkArea(ttfGetGlyphPolygons(font, glyph, 2));
            EXPECT_NEAR(frontArea(*solid), ink, 1) << character;
        }
    }
}

/// Our contours hold the same points in the same order, with the implied ones in between.
void expectSameOutline(const ttfGlyphDef& glyph, const FT_Outline& outline) {
    ASSERT_EQ(countOf(glyph.contours), outline.n_contours);
    // FreeType may place the whole glyph at another x, so the distance between the two first
    // points is taken as the shift for all of them.
    const long shift = outline.n_points > 0 ? outline.points[0].x - glyph.contours[0][0].x : 0;
    int stored = 0;
    for (int contour = 0; contour < outline.n_contours; ++contour) {
        for (const ttfPointDef& point : glyph.contours[contour]) {
            // The index moves on only when a point agrees in place and kind with the next one from
            // FreeType, so implied points are passed over. FreeType stores the index of each
            // contour's last point, and the first condition keeps the search from running beyond
            // it.
            stored += stored <= outline.contours[contour] && outline.points[stored].x == point.x + shift &&
                      outline.points[stored].y == point.y &&
                      ((outline.tags[stored] & 1) != 0) == point.onCurve;
        }
        // Every stored point of this contour must have been met before the next one begins.
        ASSERT_EQ(stored, outline.contours[contour] + 1);
    }
}

void expectSameAsFreeType(const ttfFontDef& font, const std::string& path) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    ASSERT_EQ(FT_New_Face(library, path.c_str(), 0, &face), 0);
    for (int code = ' '; code < 256; ++code) {
        SCOPED_TRACE(code);
        const int glyph = ttfGetNumGlyph(font, static_cast<char32_t>(code));
        EXPECT_EQ(glyph, FT_Get_Char_Index(face, code));
        // Without scaling the values stay in font units. Without recursion a composite glyph is
        // not assembled and does not come back as an outline, so the comparison below skips it.
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_RECURSE);
        EXPECT_EQ(ttfGetGlyphAdvance(font, glyph), face->glyph->metrics.horiAdvance);
        if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            expectSameOutline(font.glyphs[glyph], face->glyph->outline);
        }
    }
    // Closing the library also frees the face opened from it.
    FT_Done_FreeType(library);
}

TEST(Text, InstalledFontsMatchFreeTypeAndGiveClosedGlyphs) {
    const auto files = dejaVuFiles();
    // With no fonts found, the loop would check nothing and the test would still pass.
    ASSERT_FALSE(files.empty());
    for (const auto& [name, path] : files) {
        SCOPED_TRACE(name);
        const ttfFontDef font = readTtfFile(path).value();
        expectSameAsFreeType(font, path);
        expectExactCaps(font);
    }
}

} // namespace
} // namespace vandrel
