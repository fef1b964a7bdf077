/*
 * Binds the generic polygon and spline routines to a line function of the current window,
 * `putLine` to paint or `xorLine` to invert.
 */
#pragma once

// The integer polygons and curves, drawn into the current window.

#include "base/draw/spline.h"
#include "gui/graphics/draw.h"

namespace vandrel {

// The fourth argument selects the overload that takes a line function, so this does not call
// itself.
inline void drawPolygon(const polygonDef& polygon, int dx, int dy) {
    drawPolygon(polygon, dx, dy, putLine);
}

inline void putBSpline(const bSplineDef& controls, int steps) {
    drawBSpline(controls, steps, putLine);
}

// Inversion undoes itself: a second call with the same controls and steps, under the same clip,
// erases the curve.
inline void xorBSpline(const bSplineDef& controls, int steps) {
    drawBSpline(controls, steps, xorLine);
}

inline void putCatmulSpline(std::span<const pointDef> points, int steps, bool closed) {
    drawCatmulSpline(points, steps, closed, putLine);
}

inline void xorCatmulSpline(std::span<const pointDef> points, int steps, bool closed) {
    drawCatmulSpline(points, steps, closed, xorLine);
}

inline void putCatmulSplineClosed(std::span<const pointDef> points, int steps) {
    putCatmulSpline(points, steps, true);
}

// Erasing needs the same points and steps as the first call.
inline void xorCatmulSplineClosed(std::span<const pointDef> points, int steps) {
    xorCatmulSpline(points, steps, true);
}

inline void putSplineExt(pointDef start, pointDef control, pointDef end) {
    drawQuadraticSpline(start, control, end, putLine);
}

inline void putSpline(const std::array<pointDef, 3>& controls) {
    putSplineExt(controls[0], controls[1], controls[2]);
}

} // namespace vandrel
