#pragma once

// Integer curves. Each segment is cut into `steps` straight pieces (at least 1) by forward differences in
// fixed point, which stay within a pixel of the true curve up to about 16 steps.

#include "base/draw/polygon.h"

#include <array>
#include <span>

namespace vandrel {

/// A cubic Bezier segment: it runs from the first point to the last, pulled by the middle two.
using bSplineDef = std::array<pointDef, 4>;

/// `steps` + 1 points.
[[nodiscard]] polygonDef bSplineToPolygon(const bSplineDef& controls, int steps);
void drawBSpline(const bSplineDef& controls, int steps, const lineFunc& line);

/// The Catmull-Rom curve through `points`: `steps` points a segment, and the last point when open.
[[nodiscard]] polygonDef catmulSplineToPolygon(std::span<const pointDef> points, int steps, bool closed);
[[nodiscard]] inline polygonDef catmulSplineToPolygonClosed(std::span<const pointDef> points, int steps) {
    return catmulSplineToPolygon(points, steps, true);
}
void drawCatmulSpline(std::span<const pointDef> points, int steps, bool closed, const lineFunc& line);

/// The quadratic curve from `start` to `end`, halved until its pieces are flat.
void drawQuadraticSpline(pointDef start, pointDef control, pointDef end, const lineFunc& line);

} // namespace vandrel
