#pragma once

#include "base/image/raster.h"

namespace vandrel {

/// An image of cube indices, row by row from the top. `colors::none` marks a pixel without colour.
struct canvasDef {
    int width = 0;
    int height = 0;
    bool transparent = false; ///< Whether pasting this canvas skips its pixels without colour.
    trackedVector<colorIndex> pixels;

    [[nodiscard]] int size() const { return width * height; }
    [[nodiscard]] bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    colorIndex& at(int x, int y) { return pixels[y * width + x]; }
    [[nodiscard]] colorIndex at(int x, int y) const { return pixels[y * width + x]; }

    std::span<colorIndex> row(int y) { return std::span(pixels).subspan(y * width, width); }
    [[nodiscard]] std::span<const colorIndex> row(int y) const {
        return std::span(pixels).subspan(y * width, width);
    }

    bool operator==(const canvasDef&) const = default;
};

using freeCanvas = recordDeleter<canvasDef>;
using canvasPtr = std::unique_ptr<canvasDef, freeCanvas>;

/// Null when `imageSizeFits` refuses the size.
[[nodiscard]] canvasPtr newCanvas(int width, int height, colorIndex fill = colors::black,
                                  callSite where = callSite::current());

/// Indices outside the cube become transparent pixels.
[[nodiscard]] rasterPtr canvasToRaster(const canvasDef& canvas);

/// Rounds to the cube; transparent pixels become `colors::none`.
[[nodiscard]] canvasPtr rasterToCanvas(const rasterDef& raster);

/// Does nothing outside the canvas.
inline void plotCanvas(canvasDef& canvas, int x, int y, colorIndex color) {
    if (canvas.contains(x, y)) {
        canvas.at(x, y) = color;
    }
}

} // namespace vandrel
