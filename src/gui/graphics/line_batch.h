#pragma once

#include "base/draw/polygon.h"
#include "gui/graphics/drawing_scope.h"
#include "gui/graphics/rasterizer.h"

namespace vandrel {

/// The pixels of `putLine` and `putBox` for millions of lines: it takes the current window's surface only
/// once. Nothing else may draw while it lives.
class lineBatch {
public:
    void line(pointDef from, pointDef to) const {
        forLinePixels(from.x, from.y, to.x, to.y, scope.clip,
                      [this](std::int64_t x, std::int64_t y) { plot(x, y); });
    }

    /// The pixels of the four lines around the square, drawn as two rows and two columns.
    void box(pointDef centre, int halfSize) const {
        const auto [left, top, right, bottom] = squareAround(centre.x, centre.y, halfSize);
        const int x1 = std::min(left, right);
        const int x2 = std::max(left, right);
        const int y1 = std::min(top, bottom);
        const int y2 = std::max(top, bottom);
        row(y1, x1, x2);
        row(y2, x1, x2);
        column(x1, y1, y2);
        column(x2, y1, y2);
    }

private:
    void plot(std::int64_t x, std::int64_t y) const { pixels[y * width + x] = color; }

    void row(int y, int left, int right) const {
        if (y >= scope.clip.top && y <= scope.clip.bottom) {
            forRunPixels(left, right, y, scope.clip,
                         [this](std::int64_t x, std::int64_t at) { plot(x, at); });
        }
    }

    void column(int x, int top, int bottom) const {
        if (x >= scope.clip.left && x <= scope.clip.right) {
            for (std::int64_t y = std::max(top, scope.clip.top); y <= std::min(bottom, scope.clip.bottom);
                 ++y) {
                plot(x, y);
            }
        }
    }

    drawingScope scope;
    std::uint32_t* pixels = scope.surface.pixels.data();
    std::int64_t width = scope.surface.width;
    std::uint32_t color = scope.window.color;
};

} // namespace vandrel
