#pragma once

// Predicates in the plane. They compare exactly.

#include "geometry/curves/float_polygon.h"

namespace vandrel {

/// In double, where the products of floats are exact.
[[nodiscard]] constexpr double cross2d(point2dDef a, point2dDef b) {
    return double{a.x} * b.y - double{a.y} * b.x;
}
[[nodiscard]] constexpr double dot2d(point2dDef a, point2dDef b) {
    return double{a.x} * b.x + double{a.y} * b.y;
}

/// Positive when `point` lies to the left of the line from `a` to `b`.
[[nodiscard]] constexpr double turn2d(point2dDef a, point2dDef b, point2dDef point) {
    return (double{b.x} - a.x) * (double{point.y} - a.y) - (double{b.y} - a.y) * (double{point.x} - a.x);
}

/// Strictly between the ends.
[[nodiscard]] bool pointIn2dSegment(point2dDef point, point2dDef a, point2dDef b);

/// Each segment has its ends strictly on different sides of the other.
[[nodiscard]] bool segment2dCrosses(point2dDef a1, point2dDef a2, point2dDef b1, point2dDef b2);

/// Crossing or overlapping; touching at an end does not count.
[[nodiscard]] bool segment2dIntersect(point2dDef a1, point2dDef a2, point2dDef b1, point2dDef b2);

/// The same against every edge of the closed polygon.
[[nodiscard]] bool segment2dIntersectPoly(point2dDef a, point2dDef b, const polygon2dDef& polygon);

/// By the even-odd rule.
[[nodiscard]] bool pointInPolygon2d(point2dDef point, const polygon2dDef& polygon);

/// Along z, as long as the area: positive for a counter-clockwise polygon.
[[nodiscard]] vector3dDef polygon2dNormal(const polygon2dDef& polygon);

} // namespace vandrel
