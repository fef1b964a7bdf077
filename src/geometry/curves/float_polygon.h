#pragma once

// Profiles and paths. Neither record says whether it is closed; its user keeps that beside it.

#include "base/core/memory.h"
#include "base/core/numbers.h"
#include "base/io/chunk.h"
#include "render3d/math/matrix.h"

namespace vandrel {

struct point2dDef {
    float x = 0;
    float y = 0;

    bool operator==(const point2dDef&) const = default;
};

constexpr point2dDef operator+(point2dDef a, point2dDef b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr point2dDef operator-(point2dDef a, point2dDef b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr point2dDef operator*(point2dDef point, float factor) {
    return {point.x * factor, point.y * factor};
}

struct polygon2dDef {
    trackedVector<point2dDef> points;

    [[nodiscard]] int nbPoints() const { return countOf(points); }
    bool operator==(const polygon2dDef&) const = default;
};

/// Only the `local` position of each point belongs to the polygon.
struct polygon3dDef {
    trackedVector<point3dDef> points;

    [[nodiscard]] int nbPoints() const { return countOf(points); }
    void addPoint(vector3dDef position) { points.push_back({.local = position}); }
};

/// The mean of the points (not the centroid of the area). The origin when there are none.
[[nodiscard]] point2dDef polygon2dMean(const polygon2dDef& polygon);

void transformPolygon3d(polygon3dDef& polygon, const matrix3dDef& m);

constexpr chunkTag polygon2dTag = "poly2d  ";
constexpr chunkTag polygon3dTag = "poly3d  ";

void writePolygon2dChunk(byteWriter& out, const polygon2dDef& polygon);
void writePolygon3dChunk(byteWriter& out, const polygon3dDef& polygon);

/// None when the stored count is negative or exceeds the payload.
[[nodiscard]] std::optional<polygon2dDef> readPolygon2dChunk(byteReader& payload);
[[nodiscard]] std::optional<polygon3dDef> readPolygon3dChunk(byteReader& payload);

} // namespace vandrel
