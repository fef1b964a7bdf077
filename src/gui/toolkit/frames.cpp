/*
 * Draws box edges in two colours, which make the box look sunken or raised depending on which one
 * is at the top and left.
 */
#include "gui/toolkit/frames.h"

#include "gui/graphics/draw.h"

namespace vandrel {
namespace {

void drawFrame(int x, int y, int width, int height, colorIndex topLeft, colorIndex bottomRight) {
    setColor(topLeft);
    putLine(x + width, y, x, y);
    putLine(x, y, x, y + height);
    // Drawn second, so this colour takes the two shared corners and stays set for the caller.
    setColor(bottomRight);
    putLine(x, y + height, x + width, y + height);
    putLine(x + width, y + height, x + width, y);
}

} // namespace

void drawDownBox(int x, int y, int width, int height) {
    drawFrame(x, y, width, height, colors::black, colors::white);
}

void drawUpBox(int x, int y, int width, int height) {
    drawFrame(x, y, width, height, colors::white, colors::black);
}

} // namespace vandrel
