#pragma once

// Drawing into the window selected with `setDrawWindow`. Each window keeps its own colour and clip. Both
// corners of a rectangle and both ends of a line are drawn, and any int is a valid coordinate.

#include "base/image/color.h"
#include "gui/core/window.h"
#include "platform/font.h"
#include "platform/surface.h"
#include "platform/utf8.h"

#include <string_view>

namespace vandrel {

/// Text lies on a grid of one cell for each character, however many bytes it takes.
constexpr int charWidth = glyphWidth;
constexpr int lineHeight = 15;

struct sizeDef {
    int width = 0;
    int height = 0;

    bool operator==(const sizeDef&) const = default;
};

/// An index outside the cube gives white.
void setColor(colorIndex color);

/// `y` is the bottom line of the text. A character outside Latin-1 shows as a box.
void putString(std::string_view text, int x, int y);
void putChar(char character, int x, int y);

[[nodiscard]] constexpr sizeDef stringSize(std::string_view text) {
    return {countChars(text) * charWidth, lineHeight - 3};
}

void putPixel(int x, int y);
void putLine(int x1, int y1, int x2, int y2);

/// Fills nothing when x2 < x1 or y2 < y1.
void putRectangle(int x1, int y1, int x2, int y2);

void putEllipse(int cx, int cy, int rx, int ry);
void putDisc(int cx, int cy, int rx, int ry);

/// Angles are degrees, anticlockwise from the right.
void putArcEllipse(int cx, int cy, int rx, int ry, float from, float to);

/// These invert each of their pixels once, so that a second call restores the picture.
void xorLine(int x1, int y1, int x2, int y2);
void xorArcEllipse(int cx, int cy, int rx, int ry, float from, float to);

/// Four zeros remove the clip; a reversed rectangle hides everything.
void setClipRectangle(int x1, int y1, int x2, int y2);

/// Narrows the current window's clip while it lives.
class clipScope {
public:
    clipScope(int x1, int y1, int x2, int y2);
    clipScope(const clipScope&) = delete;
    clipScope& operator=(const clipScope&) = delete;
    ~clipScope();

private:
    windowId window;
    pixelRectDef previous;
};

/// The last column and row of the current window: its width + 1 and height + 1.
[[nodiscard]] int getMaxX();
[[nodiscard]] int getMaxY();

} // namespace vandrel
