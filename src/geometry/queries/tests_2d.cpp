/*
 * Decides how points, segments and polygons lie to each other in the plane, mostly from the signs
 * of cross and dot products. Polygons are closed implicitly: pointAfter joins the last point to
 * the first.
 */
#include "geometry/queries/tests_2d.h"

namespace vandrel {
namespace {

point2dDef pointAfter(const polygon2dDef& polygon, int index) {
    return polygon.points[index + 1 < polygon.nbPoints() ? index + 1 : 0];
}

} // namespace

bool pointIn2dSegment(point2dDef point, point2dDef a, point2dDef b) {
    // The dot product is negative only between the ends and zero at an end.
    return turn2d(a, b, point) == 0 && dot2d(point - a, point - b) < 0;
}

bool segment2dCrosses(point2dDef a1, point2dDef a2, point2dDef b1, point2dDef b2) {
    return turn2d(a1, a2, b1) * turn2d(a1, a2, b2) < 0 && turn2d(b1, b2, a1) * turn2d(b1, b2, a2) < 0;
}

bool segment2dIntersect(point2dDef a1, point2dDef a2, point2dDef b1, point2dDef b2) {
    // Parallel segments can meet only by overlapping on one line, which is found by an end of one
    // strictly inside the other.
    if (cross2d(a2 - a1, b2 - b1) != 0) {
        return segment2dCrosses(a1, a2, b1, b2);
    }
    return pointIn2dSegment(b1, a1, a2) || pointIn2dSegment(b2, a1, a2) || pointIn2dSegment(a1, b1, b2) ||
           pointIn2dSegment(a2, b1, b2);
}

bool segment2dIntersectPoly(point2dDef a, point2dDef b, const polygon2dDef& polygon) {
    for (int index = 0; index < polygon.nbPoints(); ++index) {
        if (segment2dIntersect(a, b, polygon.points[index], pointAfter(polygon, index))) {
            return true;
        }
    }
    return false;
}

bool pointInPolygon2d(point2dDef point, const polygon2dDef& polygon) {
    bool inside = false;
    for (int index = 0; index < polygon.nbPoints(); ++index) {
        const point2dDef from = polygon.points[index];
        const point2dDef to = pointAfter(polygon, index);
        // A point level with the test point counts as below, so a ray through a corner is not
        // counted twice where the outline passes on. Level edges never get here, which keeps the
        // divisor from being zero.
        if ((from.y <= point.y) != (to.y <= point.y) &&
            point.x < (point.y - to.y) * (from.x - to.x) / (from.y - to.y) + to.x) {
            inside = !inside;
        }
    }
    return inside;
}

vector3dDef polygon2dNormal(const polygon2dDef& polygon) {
    double twiceArea = 0;
    for (int index = 0; index < polygon.nbPoints(); ++index) {
        // For a unit square from (0, 0) the terms are 0, 1, 1, 0, so the area is 1.
        twiceArea += cross2d(polygon.points[index], pointAfter(polygon, index));
    }
    return {0, 0, static_cast<float>(twiceArea / 2)};
}

} // namespace vandrel
