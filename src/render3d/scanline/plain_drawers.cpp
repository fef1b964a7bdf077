/*
 * Paints single faces without a texture: filled flat, filled with a Gouraud fade, as corner
 * points, as an outline, or filled and outlined. Apart from the points, each mode first has the
 * face clipped to a polygon. The fills turn that polygon into an edge scan, which hands them one
 * row of pixels at a time, while the outline joins its corners with lines. All of them expect
 * vertices that have already been projected.
 */
#include "render3d/scanline/plain_drawers.h"

#include "base/draw/canvas_draw.h"
#include "render3d/scanline/edge_scan.h"
#include "render3d/scanline/face_shade.h"

namespace vandrel {
namespace {

// A Gouraud fade is stepped in quarters of a fade step.
constexpr int fadeFractionBits = 2;
// The darkest fade in quarter steps, so its lowest two bits are the fraction.
constexpr wideFixed darkestFade = maxFadeStep << fadeFractionBits;

// For fills that need only the ends of each row and interpolate nothing.
edgeScan<0> scanPositions(clippedPolygon polygon) {
    return {polygon, [](const clipPointDef&) { return spanValues<0>{}; }};
}

void fillDithered(std::span<colorIndex> pixels, colorIndex first, colorIndex second) {
    const std::size_t pairs = pixels.size() / 2;
    colorIndex* const start = pixels.data();
    for (std::size_t pair = 0; pair < pairs; ++pair) {
        start[2 * pair] = first;
        start[2 * pair + 1] = second;
    }
    // The pairs leave out the last pixel of an odd row: 7 pixels make 3 pairs, and the seventh
    // takes the first colour again.
    if (pixels.size() % 2 != 0) {
        pixels.back() = first;
    }
}

// Turns light into fade, which run in opposite directions: a shade of 0 gives darkestFade and a
// shade of maxShade gives 0. Multiplying before the division keeps the fraction.
spanValues<1> fadeAt(const clipPointDef& point) {
    return {darkestFade * fixedOne - floatToWideFixed(point.attributes[0]) * darkestFade / maxShade};
}

void drawOutline(clippedPolygon polygon, colorIndex color) {
    if (polygon.empty()) {
        return;
    }
    const timedSection timed(time3d.flatTime);
    // Clamped so that a corner on the rim of the canvas cannot end up one pixel outside it.
    const auto column = [](const clipPointDef& point) {
        return std::clamp(toInt(point.x), 0, toInt(lib3d.maxX));
    };
    const auto row = [](const clipPointDef& point) {
        return std::clamp(toInt(point.y), 0, toInt(lib3d.maxY));
    };
    const clipPointDef* previous = &polygon.back();
    for (const clipPointDef& point : polygon) {
        lineCanvas(*lib3d.canvas, column(point), row(point), column(*previous), row(*previous), color);
        previous = &point;
    }
}

} // namespace

void draw3dFaceFlat(face3dDef& face, const obj3dDef& obj) {
    const clippedPolygon polygon = clip3dFaceFlat(face, obj);
    if (polygon.empty()) {
        return;
    }
    // One shade serves the whole face, so the pattern is looked up once and not for each row.
    const ditherPatternDef pattern = getDitherFade(cubeColorOf(face), shadeFace(face, obj, face.normal.view));
    // The pattern is chosen by canvas position and not by distance from the edge, so the dither
    // stays aligned from row to row although the left ends differ.
    scanPositions(polygon).fillSpans(time3d.flatTime, [&](int y, auto pixels, const auto& left, const auto&) {
        fillDithered(pixels, pattern[patternEntry(left.x, y)], pattern[patternEntry(left.x + 1, y)]);
    });
}

void draw3dFacePhong(face3dDef& face, const obj3dDef& obj) {
    if (face.normalIndexes.size() != face.nbPoints()) {
        draw3dFaceFlat(face, obj);
        return;
    }
    const colorIndex color = cubeColorOf(face);
    const edgeScan<1> scan(clip3dFacePhong(face, obj), fadeAt);
    scan.fillSpans(time3d.gouraudTime, [&](int y, auto pixels, const auto& left, const auto& right) {
        // Keeps a distance of zero away from the step calculation.
        if (left.x == right.x) {
            return;
        }
        const auto [step] = stepsBetween<1>(left.values, right.values, right.x - left.x);
        wideFixed fade = left.values[0];
        int x = left.x;
        for (colorIndex& pixel : pixels) {
            // Drops the fixed-point fraction and the quarters together: 11 quarters are 2.75 steps
            // and give step 2. The clamp catches values that the stepping carries slightly past
            // either end.
            const auto fadeStep =
                std::clamp<wideFixed>(fade >> (fixedShift + fadeFractionBits), 0, maxFadeStep);
            pixel = getDitherFade(color, static_cast<int>(fadeStep))[patternEntry(x++, y)];
            fade += step;
        }
    });
}

void draw3dFacePoint(face3dDef& face, const obj3dDef& obj) {
    for (const int vertex : face.vertexIndexes) {
        const vector3dDef view = obj.vertices[vertex].view;
        // After projection x and y are offsets from the canvas centre. Bounding them first keeps
        // far-off values out of the fixed-point conversion.
        if (view.z > nearDepth && std::abs(view.x) <= lib3d.maxX && std::abs(view.y) <= lib3d.maxY) {
            const int x = (floatToFixed(lib3d.halfWidth) + floatToFixed(view.x)) >> fixedShift;
            // Rows count downward while view y points up, hence the subtraction: with a halfHeight
            // of 100, a view y of 30 lands in row 70.
            const int y = (floatToFixed(lib3d.halfHeight) - floatToFixed(view.y)) >> fixedShift;
            if (x < toInt(lib3d.maxX) && y < toInt(lib3d.maxY)) {
                plotCanvas(*lib3d.canvas, x, y, plainColorOf(face));
            }
        }
    }
}

void draw3dFaceEdge(face3dDef& face, const obj3dDef& obj) {
    drawOutline(clip3dFaceFlat(face, obj), plainColorOf(face));
}

void draw3dFaceBorder(face3dDef& face, const obj3dDef& obj) {
    const clippedPolygon polygon = clip3dFaceFlat(face, obj);
    scanPositions(polygon).fillSpans(time3d.flatTime, [&](int, auto pixels, const auto&, const auto&) {
        std::ranges::fill(pixels, plainColorOf(face));
    });
    // Drawn last, because the fill would otherwise cover the border.
    drawOutline(polygon, lib3d.borderColor);
}

} // namespace vandrel
