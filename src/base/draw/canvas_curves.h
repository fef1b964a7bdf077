/*
 * Connects the spline functions, which report their curves as straight lines, to a canvas. Each
 * call makes a line function with `canvasLines`, which refers to the canvas and holds the colour,
 * so it must not outlive the canvas.
 */
#pragma once

// The integer curves, drawn into a canvas.

#include "base/draw/canvas_draw.h"
#include "base/draw/spline.h"

namespace vandrel {

inline void canvasBSpline(canvasDef& canvas, const bSplineDef& controls, int steps, colorIndex color) {
    drawBSpline(controls, steps, canvasLines(canvas, color));
}

inline void canvasCatmulSpline(canvasDef& canvas, std::span<const pointDef> points, int steps,
                               colorIndex color, bool closed) {
    drawCatmulSpline(points, steps, closed, canvasLines(canvas, color));
}

inline void canvasCatmulSplineClosed(canvasDef& canvas, std::span<const pointDef> points, int steps,
                                     colorIndex color) {
    canvasCatmulSpline(canvas, points, steps, color, true);
}

} // namespace vandrel
