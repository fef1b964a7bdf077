/*
 * Moves, turns, scales and mirrors an outline while keeping it inside its texture. The operations
 * describe the points as arms from a pivot, and all arms are shortened by one common share, so the
 * outline may shrink but keeps its shape. They return new points and leave the caller's outline
 * alone; the caller stores the points and resets the marks where needed.
 */
#include "modeler/materials/texel_outline.h"

#include "base/core/fixed.h"

namespace vandrel {

namespace {

// The share of the way from `pivot` to `value` that lies within 0..limit.
float shareInside(float pivot, float value, float limit) {
    // With the pivot at 10 and the value at -10, the share is 10 / 20 = 0.5, which ends exactly on
    // 0. The pivot itself must lie within 0..limit, which the callers ensure by clamping it; the
    // divisor is then never 0.
    if (value < 0) {
        return pivot / (pivot - value);
    }
    return value > limit ? (limit - pivot) / (value - pivot) : 1;
}

// Puts each point at the end of `armOf(point)` from `pivot`, all arms shortened alike to fit the texture.
template <class ArmOf>
std::vector<point2dDef> fitAround(const texelOutlineDef& outline, point2dDef pivot, ArmOf armOf) {
    float fit = 1;
    for (const point2dDef point : outline.points) {
        const point2dDef moved = pivot + armOf(point);
        fit = std::min({fit, shareInside(pivot.x, moved.x, outline.limit.x),
                        shareInside(pivot.y, moved.y, outline.limit.y)});
    }
    std::vector<point2dDef> placed = outline.points;
    for (point2dDef& point : placed) {
        point = pivot + armOf(point) * fit;
    }
    return placed;
}

} // namespace

point2dDef texelOutlineDef::clamped(point2dDef point) const {
    return {std::clamp(point.x, 0.0F, limit.x), std::clamp(point.y, 0.0F, limit.y)};
}

// Needs at least one point, as `minmax` has no result for an empty range.
void texelOutlineDef::resetMarks() {
    const auto [left, right] = std::ranges::minmax(points, {}, &point2dDef::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &point2dDef::y);
    center = {(left.x + right.x) / 2, (top.y + bottom.y) / 2};
    handle = {right.x, bottom.y};
}

std::vector<point2dDef> materialTextureTranslate(const texelOutlineDef& outline, point2dDef offset) {
    // The arms start at the old centre and are set down at the new one. Only the centre is clamped
    // here; the fitting deals with the corners.
    return fitAround(outline, outline.clamped(outline.center + offset),
                     [&](point2dDef point) { return point - outline.center; });
}

std::vector<point2dDef> materialTextureRotate(const texelOutlineDef& outline, int degrees) {
    const point2dDef pivot = outline.clamped(outline.center);
    const float cosine = floatCos(degrees);
    const float sine = floatSin(degrees);
    return fitAround(outline, pivot, [&](point2dDef point) {
        const point2dDef arm = point - pivot;
        return point2dDef{arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine};
    });
}

std::vector<point2dDef> materialTextureScale(const texelOutlineDef& outline, float factor) {
    const point2dDef pivot = outline.clamped(outline.center);
    return fitAround(outline, pivot, [&](point2dDef point) { return (point - pivot) * factor; });
}

std::vector<point2dDef> materialTextureSymmetry(texelOutlineDef outline) {
    for (point2dDef& point : outline.points) {
        // With the centre at 30, a point at 10 goes to 50.
        point.x = 2 * outline.center.x - point.x;
    }
    // A move by nothing, made only for its fitting: the centre need not be midway between the
    // points, so mirrored ones can land outside.
    return materialTextureTranslate(outline, {});
}

} // namespace vandrel
