#pragma once

// Every sampler gives a polygon without points when the result would be too large to build a mesh on.

#include "geometry/curves/float_polygon.h"

#include <array>

namespace vandrel {

/// `steps` + 1 points of a cubic Bezier segment. The first is exact, the last up to rounding.
[[nodiscard]] polygon2dDef bezierSpline2d(const std::array<point2dDef, 4>& controls, int steps);
[[nodiscard]] polygon3dDef bezierSpline3d(const std::array<vector3dDef, 4>& controls, int steps);

/// A uniform Catmull-Rom spline with `steps` (at least 1) points a segment: point i of `polygon` is found
/// exactly at i * steps. An open spline ends on the last point; a closed one does not repeat the first.
[[nodiscard]] polygon2dDef catmulSplineToPolygon2d(const polygon2dDef& polygon, int steps, bool closed);
[[nodiscard]] polygon3dDef catmulSplineToPolygon3d(const polygon3dDef& polygon, int steps, bool closed);

[[nodiscard]] inline polygon2dDef catmulSplineToPolygon2dClosed(const polygon2dDef& polygon, int steps) {
    return catmulSplineToPolygon2d(polygon, steps, true);
}
[[nodiscard]] inline polygon3dDef catmulSplineToPolygon3dClosed(const polygon3dDef& polygon, int steps) {
    return catmulSplineToPolygon3d(polygon, steps, true);
}

} // namespace vandrel
