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
                      [this](std::int64_t x, std::int64_t y) { pixels[y * width + x] = color; });
    }

    void box(pointDef centre, int halfSize) const {
        const auto [left, top, right, bottom] = squareAround(centre.x, centre.y, halfSize);
        line({left, top}, {right, top});
        line({right, top}, {right, bottom});
        line({right, bottom}, {left, bottom});
        line({left, bottom}, {left, top});
    }

private:
    drawingScope scope;
    std::uint32_t* pixels = scope.surface.pixels.data();
    std::int64_t width = scope.surface.width;
    std::uint32_t color = scope.window.color;
};

} // namespace vandrel
