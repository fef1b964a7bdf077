/*
 * Draws square and star markers from straight lines, with the line function passed in so that
 * painting and inverting share one shape.
 */
#include "gui/graphics/markers.h"

#include "gui/graphics/draw.h"
#include "gui/graphics/rasterizer.h"

namespace vandrel {
namespace {

// Each side stops short of the next corner, so that no pixel is drawn twice.
void drawBox(int x, int y, int r, void (*line)(int, int, int, int)) {
    // With r = 2 at (10, 10) the corners are 8 and 12, and each side covers 4 pixels, 16 in all. A
    // square without extent becomes one line, and a negative `r` reverses the step along with the
    // corners.
    const auto [left, top, right, bottom] = squareAround(x, y, r);
    if (left == right || top == bottom) {
        line(left, top, right, bottom);
        return;
    }
    const int step = r < 0 ? -1 : 1;
    line(left, top, right - step, top);
    line(right, top, right, bottom - step);
    line(right, bottom, left + step, bottom);
    line(left, bottom, left, top + step);
}

// The four lines cross at the centre, which `xorLine` thus inverts four times and leaves
// unchanged.
void drawStar(int x, int y, int r, void (*line)(int, int, int, int)) {
    const auto [left, top, right, bottom] = squareAround(x, y, r);
    line(left, top, right, bottom);
    line(left, y, right, y);
    line(left, bottom, right, top);
    line(x, top, x, bottom);
}

} // namespace

void putBox(int x, int y, int r) {
    drawBox(x, y, r, putLine);
}

void xorBox(int x, int y, int r) {
    drawBox(x, y, r, xorLine);
}

void putStar(int x, int y, int r) {
    drawStar(x, y, r, putLine);
}

void xorStar(int x, int y, int r) {
    drawStar(x, y, r, xorLine);
}

} // namespace vandrel
