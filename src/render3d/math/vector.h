#pragma once

#include "base/core/limits.h"

#include <algorithm>
#include <cmath>

namespace vandrel {

struct vector3dDef {
    float x = 0;
    float y = 0;
    float z = 0;

    /// Component 0, 1 or 2.
    constexpr float& operator[](int axis) { return axis == 1 ? y : axis == 2 ? z : x; }
    constexpr float operator[](int axis) const { return axis == 1 ? y : axis == 2 ? z : x; }

    bool operator==(const vector3dDef&) const = default;
};

/// A point or direction as it is stored (`local`) and as a renderer last transformed it.
struct point3dDef {
    vector3dDef local;
    vector3dDef world;
    vector3dDef view; ///< After projection: offsets from the canvas centre, and the depth.
};

constexpr vector3dDef operator+(vector3dDef a, vector3dDef b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr vector3dDef operator-(vector3dDef a, vector3dDef b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr vector3dDef operator-(vector3dDef v) {
    return {-v.x, -v.y, -v.z};
}
constexpr vector3dDef operator*(vector3dDef v, float factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
}
constexpr vector3dDef operator*(float factor, vector3dDef v) {
    return v * factor;
}
constexpr vector3dDef operator/(vector3dDef v, float divisor) {
    return {v.x / divisor, v.y / divisor, v.z / divisor};
}
constexpr vector3dDef& operator+=(vector3dDef& a, vector3dDef b) {
    return a = a + b;
}
constexpr vector3dDef& operator-=(vector3dDef& a, vector3dDef b) {
    return a = a - b;
}
constexpr vector3dDef& operator*=(vector3dDef& v, float factor) {
    return v = v * factor;
}
constexpr vector3dDef& operator/=(vector3dDef& v, float divisor) {
    return v = v / divisor;
}

/// Component 0, 1 or 2; 0 for any other index.
[[nodiscard]] constexpr float vectorVal(vector3dDef v, int axis) {
    return axis >= 0 && axis < 3 ? v[axis] : 0;
}

[[nodiscard]] constexpr float vectorDot(vector3dDef a, vector3dDef b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

[[nodiscard]] constexpr vector3dDef vectorCross(vector3dDef a, vector3dDef b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

[[nodiscard]] inline float vectorLen(vector3dDef v) {
    return std::sqrt(vectorDot(v, v));
}

/// `v` at length 1. A vector of length 0 stays as it is.
[[nodiscard]] inline vector3dDef vectorNorm(vector3dDef v) {
    const float length = vectorLen(v);
    return length == 0 ? v : v / length;
}

/// A vector perpendicular to `v`, not normalised.
[[nodiscard]] inline vector3dDef vectorOrtho(vector3dDef v) {
    if (std::abs(v.y) > std::abs(v.x) && std::abs(v.z) > std::abs(v.x)) {
        return {0, -v.z, v.y};
    }
    return std::abs(v.z) > std::abs(v.y) ? vector3dDef{-v.z, 0, v.x} : vector3dDef{-v.y, v.x, 0};
}

[[nodiscard]] constexpr vector3dDef vectorMin(vector3dDef a, vector3dDef b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

[[nodiscard]] constexpr vector3dDef vectorMax(vector3dDef a, vector3dDef b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

/// `a` at t = 0, `b` at t = 1.
[[nodiscard]] constexpr vector3dDef vectorLerp(vector3dDef a, vector3dDef b, float t) {
    return a + (b - a) * t;
}

[[nodiscard]] inline float largestMagnitude(vector3dDef v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

[[nodiscard]] inline bool isFinite(vector3dDef v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Whether a vertex may stand here.
[[nodiscard]] constexpr bool positionFits(vector3dDef v) {
    return coordinateFits(v.x) && coordinateFits(v.y) && coordinateFits(v.z);
}

} // namespace vandrel
