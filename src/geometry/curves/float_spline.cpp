#include "geometry/curves/float_spline.h"

#include "base/core/limits.h"

namespace vandrel {
namespace {

/// a t^3 + b t^2 + c t + d
struct cubicDef {
    vector3dDef a;
    vector3dDef b;
    vector3dDef c;
    vector3dDef d;
};

cubicDef bezierCubic(const std::array<vector3dDef, 4>& controls) {
    const auto& [p0, p1, p2, p3] = controls;
    return {.a = -p0 + 3 * p1 - 3 * p2 + p3, .b = 3 * p0 - 6 * p1 + 3 * p2, .c = -3 * p0 + 3 * p1, .d = p0};
}

/// The segment from `q1` to `q2`.
cubicDef catmullRomCubic(vector3dDef q0, vector3dDef q1, vector3dDef q2, vector3dDef q3) {
    return {.a = (-q0 + 3 * q1 - 3 * q2 + q3) / 2,
            .b = (2 * q0 - 5 * q1 + 4 * q2 - q3) / 2,
            .c = (q2 - q0) / 2,
            .d = q1};
}

/// Appends the values at t = 0, 1 / steps, 2 / steps, ..., `count` of them, by forward differences.
void appendSamples(polygon3dDef& samples, const cubicDef& cubic, double steps, int count) {
    const auto linear = static_cast<float>(steps);
    const auto squared = static_cast<float>(steps * steps);
    const auto cubed = static_cast<float>(steps * steps * steps);
    const vector3dDef third = 6 * cubic.a / cubed;
    vector3dDef second = 2 * cubic.b / squared + third;
    vector3dDef first = cubic.a / cubed + cubic.b / squared + cubic.c / linear;
    vector3dDef value = cubic.d;
    for (int i = 0; i < count; ++i) {
        samples.addPoint(value);
        value += first;
        first += second;
        second += third;
    }
}

vector3dDef lifted(point2dDef point) {
    return {point.x, point.y, 0};
}

polygon2dDef flattened(const polygon3dDef& polygon) {
    polygon2dDef flat;
    flat.points.reserve(polygon.points.size());
    for (const point3dDef& point : polygon.points) {
        flat.points.push_back({point.local.x, point.local.y});
    }
    return flat;
}

} // namespace

polygon3dDef bezierSpline3d(const std::array<vector3dDef, 4>& controls, int steps) {
    polygon3dDef samples;
    if (meshSizeFits(steps)) {
        samples.points.reserve(steps + 1);
        appendSamples(samples, bezierCubic(controls), std::max(steps, 1), steps + 1);
    }
    return samples;
}

polygon2dDef bezierSpline2d(const std::array<point2dDef, 4>& controls, int steps) {
    const auto& [p0, p1, p2, p3] = controls;
    return flattened(bezierSpline3d({lifted(p0), lifted(p1), lifted(p2), lifted(p3)}, steps));
}

polygon3dDef catmulSplineToPolygon3d(const polygon3dDef& polygon, int steps, bool closed) {
    steps = std::max(steps, 1);
    const int count = polygon.nbPoints();
    const int segmentCount = closed ? count : count - 1;
    if (count == 0 || !meshSizeFits(static_cast<double>(segmentCount) * steps)) {
        return {};
    }
    const auto at = [&](int index) {
        return polygon.points[closed ? wrapIndex(index, count) : std::clamp(index, 0, count - 1)].local;
    };
    polygon3dDef samples;
    samples.points.reserve(segmentCount * steps + 1);
    for (int i = 0; i < segmentCount; ++i) {
        appendSamples(samples, catmullRomCubic(at(i - 1), at(i), at(i + 1), at(i + 2)), steps, steps);
    }
    if (!closed) {
        samples.addPoint(at(count - 1));
    }
    return samples;
}

polygon2dDef catmulSplineToPolygon2d(const polygon2dDef& polygon, int steps, bool closed) {
    polygon3dDef controls;
    for (const point2dDef point : polygon.points) {
        controls.addPoint(lifted(point));
    }
    return flattened(catmulSplineToPolygon3d(controls, steps, closed));
}

} // namespace vandrel
