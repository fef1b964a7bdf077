/*
 * Turns smooth curves into short straight lines, given either as a polygon or through a line
 * function. The cubic kinds differ only in the formula that yields their coefficients;
 * `sampleSegment` then steps along each segment by additions alone, first for x and then for y.
 * The Catmull-Rom functions cut their points into such segments, with neighbours that depend on
 * whether the curve is closed. The quadratic curve takes no step count and halves itself until its
 * parts are nearly flat.
 */
#include "base/draw/spline.h"

#include <cstdlib>

namespace vandrel {
namespace {

/// One coordinate of a t^3 + b t^2 + c t + start, in fixed point.
struct cubicDef {
    std::int64_t a;
    std::int64_t b;
    std::int64_t c;
    std::int64_t start;
};

using cubicBasis = cubicDef (*)(std::int64_t, std::int64_t, std::int64_t, std::int64_t);

// At t = 0 this gives `p0`, and at t = 1 the four coefficients add up to `p3`.
cubicDef bezierCubic(std::int64_t p0, std::int64_t p1, std::int64_t p2, std::int64_t p3) {
    return {-p0 + 3 * p1 - 3 * p2 + p3, 3 * p0 - 6 * p1 + 3 * p2, -3 * p0 + 3 * p1, p0};
}

// Runs from `q1` at t = 0 to `q2` at t = 1; `q0` and `q3` only shape the slopes there, the first
// being (q2 - q0) / 2.
cubicDef catmullRomCubic(std::int64_t q0, std::int64_t q1, std::int64_t q2, std::int64_t q3) {
    return {(-q0 + 3 * q1 - 3 * q2 + q3) / 2, (2 * q0 - 5 * q1 + 4 * q2 - q3) / 2, (q2 - q0) / 2, q1};
}

/// The segment's start and its `steps` stepped points.
polygonDef sampleSegment(const bSplineDef& controls, cubicBasis basis, int steps) {
    // Keeps the divisions below from dividing by zero.
    steps = std::max(steps, 1);
    polygonDef samples = {.points = trackedVector<pointDef>(steps + 1)};
    for (int pointDef::*axis : {&pointDef::x, &pointDef::y}) {
        const auto control = [&](int index) { return std::int64_t{controls[index].*axis} * fixedOne; };
        const cubicDef cubic = basis(control(0), control(1), control(2), control(3));
        // Dividing in turn avoids forming the cube of `steps`, which could overflow an int. The
        // divisions truncate, so the last sample can miss the segment's end slightly.
        const std::int64_t a = cubic.a / steps / steps / steps;
        const std::int64_t b = cubic.b / steps / steps;
        std::int64_t value = cubic.start;
        // Forward differences replace the powers of t. With the scaled b at 1 and the others at 0,
        // the first difference starts at 1 and grows by 2, giving 0, 1, 4, 9.
        std::int64_t firstDifference = a + b + cubic.c / steps;
        std::int64_t secondDifference = 6 * a + 2 * b;
        for (pointDef& sample : samples.points) {
            sample.*axis = saturate(value >> fixedShift);
            value += firstDifference;
            firstDifference += secondDifference;
            secondDifference += 6 * a;
        }
    }
    return samples;
}

template <class Visit>
void forEachCatmulSegment(std::span<const pointDef> points, int steps, bool closed, Visit visit) {
    const int count = countOf(points);
    const auto at = [&](int index) {
        // An open curve repeats its end points as the missing neighbours. For four points its
        // first segment uses 0, 0, 1, 2, where a closed one uses 3, 0, 1, 2.
        return points[closed ? wrapIndex(index, count) : std::clamp(index, 0, count - 1)];
    };
    // A closed curve has one more segment, from the last point back to the first. Without points
    // neither kind enters the loop.
    for (int segment = 0; segment < (closed ? count : count - 1); ++segment) {
        visit(sampleSegment({at(segment - 1), at(segment), at(segment + 1), at(segment + 2)}, catmullRomCubic,
                            steps));
    }
}

void drawPolyline(const polygonDef& polyline, const lineFunc& line) {
    for (int index = 1; index < polyline.nbPoints(); ++index) {
        const pointDef from = polyline.points[index - 1];
        line(from.x, from.y, polyline.points[index].x, polyline.points[index].y);
    }
}

pointDef halfway(pointDef a, pointDef b) {
    // The sum is taken in 64 bits so that it can't overflow, and the shift rounds down: -3 and -4
    // give -4.
    return {static_cast<int>((std::int64_t{a.x} + b.x) >> 1),
            static_cast<int>((std::int64_t{a.y} + b.y) >> 1)};
}

} // namespace

polygonDef bSplineToPolygon(const bSplineDef& controls, int steps) {
    return sampleSegment(controls, bezierCubic, steps);
}

void drawBSpline(const bSplineDef& controls, int steps, const lineFunc& line) {
    drawPolyline(bSplineToPolygon(controls, steps), line);
}

polygonDef catmulSplineToPolygon(std::span<const pointDef> points, int steps, bool closed) {
    polygonDef curve;
    forEachCatmulSegment(points, steps, closed, [&](const polygonDef& samples) {
        // The last sample is dropped because the next segment starts at that point.
        curve.points.insert(curve.points.end(), samples.points.begin(), samples.points.end() - 1);
    });
    if (!closed && !points.empty()) {
        // An open curve ends on the given point itself, not on a sample with rounding in it. A
        // single point gives just that point.
        curve.points.push_back(points.back());
    }
    return curve;
}

void drawCatmulSpline(std::span<const pointDef> points, int steps, bool closed, const lineFunc& line) {
    forEachCatmulSegment(points, steps, closed,
                         [&](const polygonDef& samples) { drawPolyline(samples, line); });
}

void drawQuadraticSpline(pointDef start, pointDef control, pointDef end, const lineFunc& line) {
    constexpr int flatEnough = 6;
    const auto drawHalf = [&](pointDef from, pointDef pull, pointDef to) {
        const pointDef chord = halfway(from, to);
        // The distance from the control point to the middle of the chord, as |dx| + |dy|, tells
        // how far the part is from flat.
        if (std::abs(std::int64_t{pull.x} - chord.x) + std::abs(std::int64_t{pull.y} - chord.y) <
            flatEnough) {
            line(from.x, from.y, to.x, to.y);
        } else {
            drawQuadraticSpline(from, pull, to, line);
        }
    };
    // Halving the sides and then the line between their middles gives a point on the curve and the
    // control point of each half. For (0, 0), (16, 32), (32, 0) the middle is (16, 16); each half
    // measures 8 and is split again, and the quarters measure 2, so four lines are drawn.
    const pointDef firstPull = halfway(start, control);
    const pointDef secondPull = halfway(control, end);
    const pointDef middle = halfway(firstPull, secondPull);
    drawHalf(start, firstPull, middle);
    drawHalf(middle, secondPull, end);
}

} // namespace vandrel
