/*
 * Draws markers and lines at world points by projecting them first and handing pixels to the
 * graphics routines. Every mark goes through `drawAt` or `drawBetween`, which draw nothing when
 * the projection finds nothing in sight. Sizes are in pixels, so a marker doesn't shrink with
 * distance.
 */
#include "editview/draw/marks.h"

#include "gui/graphics/markers.h"

namespace vandrel {
namespace {

template <class Draw>
void drawAt(const viewProjection& projection, vector3dDef point, Draw draw) {
    if (const screenPointDef seen = projection.toScreen(point); seen.inSight) {
        draw(seen.pixel.x, seen.pixel.y);
    }
}

template <class Draw>
void drawBetween(const viewProjection& projection, vector3dDef from, vector3dDef to, Draw draw) {
    // Empty when no part of the segment can be shown; otherwise the two ends in pixels, in the
    // order given.
    if (const auto ends = projection.segmentToScreen(from, to)) {
        draw(ends->front().x, ends->front().y, ends->back().x, ends->back().y);
    }
}

} // namespace

void markBox(const viewProjection& projection, vector3dDef point) {
    drawAt(projection, point, [](int x, int y) { putBox(x, y, boxHalfSize); });
}

void markStar(const viewProjection& projection, vector3dDef point) {
    drawAt(projection, point, [](int x, int y) { putStar(x, y, starHalfSize); });
}

void markLetter(const viewProjection& projection, vector3dDef point, char letter) {
    drawAt(projection, point, [letter](int x, int y) { putChar(letter, x, y); });
}

void markCircle(const viewProjection& projection, vector3dDef centre, int pixelRadius) {
    drawAt(projection, centre, [pixelRadius](int x, int y) { putEllipse(x, y, pixelRadius, pixelRadius); });
}

void markLine(const viewProjection& projection, vector3dDef from, vector3dDef to) {
    drawBetween(projection, from, to, putLine);
}

void invertLine(const viewProjection& projection, vector3dDef from, vector3dDef to) {
    // Exclusive or restores the pixels only if the second call gets the same ends under the same
    // projection.
    drawBetween(projection, from, to, xorLine);
}

void markOutline(const viewProjection& projection, const obj3dDef& mesh, const face3dDef& face) {
    // Joins each corner to the one before it, so corner 0 closes the outline: a triangle gives
    // 2-0, 0-1 and 1-2.
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        markLine(projection, mesh.cornerPosition(face, face.previousCorner(corner)),
                 mesh.cornerPosition(face, corner));
    }
}

} // namespace vandrel
