/*
 * Builds solid letters from glyph outlines and joins them into a centred line of text. The outline
 * points are laid down twice, first at the front and then at the back, so a back vertex is its
 * front vertex plus the number of points. Caps are added before walls, and the later splitting of
 * caps into convex pieces relies on that order. A line is assembled in font units and scaled and
 * centred at the end.
 */
#include "generators/text/text_mesh.h"

#include "base/core/limits.h"
#include "generators/text/glyph_outlines.h"
#include "geometry/builders/assembly.h"
#include "geometry/curves/hole_bridging.h"
#include "geometry/editing/convex_split.h"

#include <numeric>
#include <ranges>

namespace vandrel {
namespace {

// Each ring lists indexes into `points`, which the rings share but never have in common: a point
// belongs to one ring. The walls and the count in `splitCaps` depend on this.
struct glyphRingsDef {
    std::vector<point2dDef> points;
    std::vector<ringDef> rings;
};

/// Fonts repeat points, and use contours of one or two points as anchors; neither spans a face.
glyphRingsDef ringsOf(const polygon2dArrayDef& polygons) {
    glyphRingsDef glyph;
    for (const polygon2dDef& polygon : polygons) {
        std::vector<point2dDef> distinct;
        std::ranges::unique_copy(polygon.points, std::back_inserter(distinct));
        // One removal is enough, since neighbours already differ: A A B C A becomes A B C A, then
        // A B C.
        if (distinct.size() > 1 && distinct.back() == distinct.front()) {
            distinct.pop_back();
        }
        if (distinct.size() >= 3) {
            ringDef& ring = glyph.rings.emplace_back();
            for (const point2dDef point : distinct) {
                ring.push_back(countOf(glyph.points));
                glyph.points.push_back(point);
            }
        }
    }
    return glyph;
}

void addCaps(obj3dDef& obj, const glyphRingsDef& glyph) {
    const std::vector<ringDef> caps = fillOutlines(glyph.points, glyph.rings);
    for (const ringDef& cap : caps | std::views::reverse) {
        addFlatFace(obj, {cap.begin(), cap.end()});
    }
    for (const ringDef& cap : caps | std::views::reverse) {
        // The back cap runs the other way round so that it faces away from the front one, and its
        // indexes are moved to the second layer of vertices.
        for (int& vertex : addFlatFace(obj, {cap.rbegin(), cap.rend()}).vertexIndexes) {
            vertex += countOf(glyph.points);
        }
    }
}

void addWalls(obj3dDef& obj, const glyphRingsDef& glyph) {
    const int toBack = countOf(glyph.points);
    for (const ringDef& ring : glyph.rings) {
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const int next = ring[(k + 1) % ring.size()];
            // One wall for each edge of a ring, holes included, so there are as many walls as
            // outline points.
            addFlatFace(obj, {next, ring[k], ring[k] + toBack, next + toBack});
        }
    }
}

/// The renderers draw convex faces only.
void splitCaps(obj3dDef& glyph) {
    // Half the vertices are outline points, and each has one wall. A triangle with one cap on each
    // side has 6 vertices and 5 faces: 3 walls, so faces 0 and 1 are the caps.
    const int wallCount = glyph.nbVertex() / 2;
    std::vector<int> caps(glyph.nbFace() - wallCount);
    std::iota(caps.begin(), caps.end(), 0);
    replace3dFaces(glyph, caps, [&](const face3dDef& cap) { return quickConvexPiecesOf(glyph, cap); });
}

} // namespace

obj3dPtr ttfGetGlyphFaces(const ttfFontDef& font, int glyph, int steps, float depth) {
    const glyphRingsDef outline = ringsOf(ttfGetGlyphPolygons(font, glyph, steps));
    if (outline.rings.empty()) {
        return nullptr;
    }
    obj3dPtr obj = newObj3d();
    for (const float z : {0.0F, std::abs(depth)}) {
        for (const point2dDef point : outline.points) {
            obj->addVertex({point.x, point.y, z});
        }
    }
    addCaps(*obj, outline);
    addWalls(*obj, outline);
    initObj3d(*obj);
    return obj;
}

obj3dPtr ttfGetStringObj3d(const ttfFontDef& font, std::u32string_view text, int steps, float scale) {
    scale = scale == 0 ? 1 : scale;
    obj3dPtr line = newObj3d();
    float pen = 0;
    int previous = 0;
    for (const char32_t character : text) {
        const int glyph = ttfGetNumGlyph(font, character);
        // The pen stays at 0 until something visible is added, so leading blanks do not shift the
        // text. After that, an advance of 1000 and a kerning of -80 put the second letter at 920.
        pen = line->faces.empty() ? 0 : pen + ttfGetKerning(font, previous, glyph);
        // The depth is divided by the scale because the whole line is scaled later: at scale 0.5 a
        // letter is 2 deep here and 1 deep in the end.
        if (const obj3dPtr letter = ttfGetGlyphFaces(font, glyph, steps, 1 / scale)) {
            splitCaps(*letter);
            transformObject(*letter, translationMatrix({pen, 0, 0}));
            obj3dAdd(*line, *letter);
        }
        // Checked after each character, so that a long text stops early instead of building the
        // whole mesh first.
        if (!meshSizeFits(line->nbFace())) {
            return nullptr;
        }
        pen += ttfGetGlyphAdvance(font, glyph);
        previous = glyph;
    }
    if (line->faces.empty()) {
        return nullptr;
    }
    transformObject(*line, addScaleMatrix({}, scale, scale, scale));
    // The centre is taken after scaling, so the shift is in the final units.
    transformObject(*line, translationMatrix(-obj3dBarycentre(*line)));
    initSegObj3d(*line);
    return line;
}

} // namespace vandrel
