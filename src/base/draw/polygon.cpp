/*
 * Edits, measures, draws and stores lists of integer points. Whether a list is closed depends on
 * the operation: the inside test and the drawing join the last point to the first, while the
 * length and the search for an x follow it as an open line. Results between two points go through
 * `interpolate`, whose callers make sure that its ends differ. The chunk writer and reader must
 * agree on one layout, a count followed by x and y for each point.
 */
#include "base/draw/polygon.h"

#include <cmath>

namespace vandrel {
namespace {

/// The value at `at` on the line from (from, fromValue) to (to, toValue), truncated toward `fromValue`.
int interpolate(int at, int from, int fromValue, int to, int toValue) {
    // `from` and `to` must differ, as their distance is the divisor. At 1 on the line from (0, 10)
    // to (3, 0), the change of -3.33 is cut to -3, which gives 7.
    const double rise = static_cast<double>(toValue) - fromValue;
    return toInt(fromValue +
                 std::trunc(rise * (static_cast<double>(at) - from) / (static_cast<double>(to) - from)));
}

/// In fixed point. An edge too long for `fixedSqrt` is measured exactly.
double edgeLength(pointDef a, pointDef b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    const double square = dx * dx + dy * dy;
    const bool fits = square * fixedOne <= std::numeric_limits<fixed>::max();
    return fits ? fixedSqrt(toInt(square * fixedOne)) : std::floor(std::sqrt(square) * fixedOne);
}

} // namespace

polygonDef addPolygons(polygonDef first, const polygonDef& second) {
    // Emptiness is tested first because `back` and `front` need an element. Joining (0, 0), (4, 0)
    // with (4, 0), (4, 4) gives three points.
    const bool joined =
        !first.points.empty() && !second.points.empty() && first.points.back() == second.points.front();
    first.points.insert(first.points.end(), second.points.begin() + (joined ? 1 : 0), second.points.end());
    return first;
}

void polygonScale(polygonDef& polygon, fixed factor) {
    // The product is formed in 64 bits before the shift. Half of `fixedOne` turns -3 into -2.
    const auto scaled = [&](std::int64_t value) { return saturate(value * factor >> fixedShift); };
    for (pointDef& point : polygon.points) {
        point = {scaled(point.x), scaled(point.y)};
    }
}

void polygonTranslate(polygonDef& polygon, int dx, int dy) {
    for (pointDef& point : polygon.points) {
        point = {saturate(std::int64_t{point.x} + dx), saturate(std::int64_t{point.y} + dy)};
    }
}

void swapPolygonPoints(polygonDef& polygon) {
    std::ranges::reverse(polygon.points);
}

bool insidePolygon(const polygonDef& polygon, int x, int y) {
    bool inside = false;
    for (int index = 0; index < polygon.nbPoints(); ++index) {
        const pointDef current = polygon.points[index];
        const pointDef previous = polygon.points[wrapIndex(index - 1, polygon.nbPoints())];
        // Counts the edges that cross row `y` to the right of the point. Testing one end with `<=`
        // against the other makes a shared corner count once and skips level edges, which also
        // keeps `interpolate` from dividing by zero. In a square from (0, 0) to (4, 4), x = 0 on
        // row 2 is left of one edge and so inside, while x = 4 is left of none.
        if ((current.y <= y) != (previous.y <= y) &&
            x < interpolate(y, current.y, current.x, previous.y, previous.x)) {
            inside = !inside;
        }
    }
    return inside;
}

int polygonLen(const polygonDef& polygon) {
    double length = 0;
    for (int index = 1; index < polygon.nbPoints(); ++index) {
        length += edgeLength(polygon.points[index - 1], polygon.points[index]);
    }
    // Fractions of the edges are summed before this one conversion, so they are not lost edge by
    // edge.
    return toInt(length / fixedOne);
}

extentDef polygonExtent(const polygonDef& polygon) {
    if (polygon.points.empty()) {
        return {};
    }
    const auto [left, right] = std::ranges::minmax(polygon.points, {}, &pointDef::x);
    const auto [top, bottom] = std::ranges::minmax(polygon.points, {}, &pointDef::y);
    return {.min = {left.x, top.y}, .max = {right.x, bottom.y}};
}

std::optional<crossingDef> firstXOnPolygon(const polygonDef& polygon, int x) {
    for (int index = 1; index < polygon.nbPoints(); ++index) {
        const pointDef a = polygon.points[index - 1];
        const pointDef b = polygon.points[index];
        // Both ends of an edge count, so at a joint the earlier edge is reported. A vertical edge
        // has no single height at `x`; its end point is taken, which also avoids a division by
        // zero.
        if (x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x)) {
            return crossingDef{.index = index,
                               .point = {x, a.x == b.x ? b.y : interpolate(x, b.x, b.y, a.x, a.y)}};
        }
    }
    return std::nullopt;
}

void drawPolygon(const polygonDef& polygon, int dx, int dy, const lineFunc& line) {
    for (int index = 0; index < polygon.nbPoints(); ++index) {
        const pointDef current = polygon.points[index];
        // For the first point the index wraps to the last, which draws the closing edge.
        const pointDef previous = polygon.points[wrapIndex(index - 1, polygon.nbPoints())];
        line(current.x + dx, current.y + dy, previous.x + dx, previous.y + dy);
    }
}

void writePolygonChunk(byteWriter& out, const polygonDef& polygon) {
    writeChunk(out, polygonTag, [&] {
        out.i32(polygon.nbPoints());
        for (const pointDef point : polygon.points) {
            out.i32(point.x);
            out.i32(point.y);
        }
    });
}

std::optional<polygonDef> readPolygonChunk(byteReader& payload) {
    const int count = payload.i32();
    // Each point takes 8 bytes, two 32-bit values. The count is tested before memory for that many
    // points is requested.
    if (!payload.holds(count, 8)) {
        return std::nullopt;
    }
    polygonDef polygon = {.points = trackedVector<pointDef>(count)};
    for (pointDef& point : polygon.points) {
        // Braces evaluate from left to right, so x is read before y, as it was written.
        point = {payload.i32(), payload.i32()};
    }
    return polygon;
}

} // namespace vandrel
