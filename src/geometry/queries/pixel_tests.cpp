/*
 * Finds perpendicular feet and crossings for lines given by two pixels. A line is kept as its
 * direction and the cross product of its two points, and both searches solve a pair of linear
 * equations by one division at the end. Segment tests then check the resulting pixel against the
 * box around the ends.
 */
#include "geometry/queries/pixel_tests.h"

namespace vandrel {
namespace {

/// Holds the products of pixel coordinates exactly, and cannot overflow on wild ones.
using wide = long double;

struct lineDef {
    wide dx;
    wide dy;
    wide moment;
};

lineDef lineThrough(pointDef a, pointDef b) {
    // Each point of the line satisfies y * dx - x * dy = moment.
    return {static_cast<wide>(a.x) - b.x, static_cast<wide>(a.y) - b.y,
            static_cast<wide>(a.x) * b.y - static_cast<wide>(a.y) * b.x};
}

pointDef quotientPoint(wide x, wide y, wide divisor) {
    return {toInt(static_cast<double>(x / divisor)), toInt(static_cast<double>(y / divisor))};
}

bool isInBox(pointDef point, pointDef a, pointDef b) {
    return point.x >= std::min(a.x, b.x) && point.x <= std::max(a.x, b.x) && point.y >= std::min(a.y, b.y) &&
           point.y <= std::max(a.y, b.y);
}

wide squaredDistance(pointDef a, pointDef b) {
    const lineDef line = lineThrough(a, b);
    return line.dx * line.dx + line.dy * line.dy;
}

} // namespace

pointDef point2Line(pointDef a, pointDef b, pointDef point) {
    // Coinciding points would make the divisor below zero.
    if (a == b) {
        return a;
    }
    const auto [dx, dy, moment] = lineThrough(a, b);
    const wide along = point.x * dx + point.y * dy;
    // For the line from (0, 2) to (4, 2) and the point (3, 7), dx is -4, moment -8 and along -12,
    // which gives (48 / 16, 32 / 16) = (3, 2).
    return quotientPoint(along * dx - moment * dy, moment * dx + along * dy, squaredDistance(a, b));
}

pointDef point2Seg(pointDef a, pointDef b, pointDef point) {
    const pointDef foot = point2Line(a, b, point);
    if (isInBox(foot, a, b)) {
        return foot;
    }
    return squaredDistance(foot, a) < squaredDistance(foot, b) ? a : b;
}

std::optional<pointDef> segIntersect(pointDef a1, pointDef a2, pointDef b1, pointDef b2) {
    const lineDef a = lineThrough(a1, a2);
    const lineDef b = lineThrough(b1, b2);
    const wide divisor = a.dx * b.dy - a.dy * b.dx;
    // Also zero when either segment is a single pixel, so such a segment meets nothing.
    if (divisor == 0) {
        return std::nullopt;
    }
    const pointDef crossing =
        quotientPoint(a.moment * b.dx - b.moment * a.dx, a.moment * b.dy - b.moment * a.dy, divisor);
    return isInBox(crossing, a1, a2) && isInBox(crossing, b1, b2) ? std::optional(crossing) : std::nullopt;
}

} // namespace vandrel
