/*
 * Copies, scales and pastes canvases by passing each job to the grid templates, which do the
 * sampling and the clipping.
 */
#include "base/image/canvas_ops.h"

#include "base/image/pixel_grid.h"

namespace vandrel {

canvasPtr dupCanvas(const canvasDef& canvas) {
    // Equal sizes make the sampling step exactly one source pixel, which turns scaling into a
    // plain copy.
    return scaleCanvas(canvas, canvas.width, canvas.height);
}

canvasPtr scaleCanvas(const canvasDef& canvas, int width, int height) {
    canvasPtr scaled = newCanvas(width, height);
    if (scaled) {
        stretchPixels(*scaled, canvas);
    }
    return scaled;
}

void subCanvas(const canvasDef& source, canvasDef& target, int x, int y) {
    // Source pixel (x, y) has to land on target (0, 0), hence the negated offset. Widening before
    // negating keeps the lowest int from overflowing.
    pastePixels(target, source, -std::int64_t{x}, -std::int64_t{y});
}

void quickAddCanvas(canvasDef& target, const canvasDef& source, int x, int y) {
    pastePixels(target, source, x, y);
}

void transpAddCanvas(canvasDef& target, const canvasDef& source, int x, int y) {
    blendPixels(target, source, x, y, [](colorIndex& pixel, colorIndex pasted) {
        pixel = pasted == colors::none ? pixel : pasted;
    });
}

void addCanvas(canvasDef& target, const canvasDef& source, int x, int y) {
    (source.transparent ? transpAddCanvas : quickAddCanvas)(target, source, x, y);
}

} // namespace vandrel
