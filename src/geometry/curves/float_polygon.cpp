#include "geometry/curves/float_polygon.h"

#include "render3d/math/math_chunks.h"

namespace vandrel {

point2dDef polygon2dMean(const polygon2dDef& polygon) {
    point2dDef sum;
    for (const point2dDef point : polygon.points) {
        sum = sum + point;
    }
    const auto count = static_cast<float>(std::max(polygon.nbPoints(), 1));
    return {sum.x / count, sum.y / count};
}

void transformPolygon3d(polygon3dDef& polygon, const matrix3dDef& m) {
    for (point3dDef& point : polygon.points) {
        point.local = pointTransform(point.local, m);
    }
}

void writePolygon2dChunk(byteWriter& out, const polygon2dDef& polygon) {
    writeChunk(out, polygon2dTag, [&] {
        out.i32(polygon.nbPoints());
        for (const point2dDef point : polygon.points) {
            out.f32(point.x);
            out.f32(point.y);
        }
    });
}

void writePolygon3dChunk(byteWriter& out, const polygon3dDef& polygon) {
    writeChunk(out, polygon3dTag, [&] {
        out.i32(polygon.nbPoints());
        for (const point3dDef& point : polygon.points) {
            writeVector(out, point.local);
        }
    });
}

std::optional<polygon2dDef> readPolygon2dChunk(byteReader& payload) {
    const int count = payload.i32();
    if (!payload.holds(count, 2 * sizeof(float))) {
        return std::nullopt;
    }
    polygon2dDef polygon = {trackedVector<point2dDef>(count)};
    for (point2dDef& point : polygon.points) {
        point = {payload.f32(), payload.f32()};
    }
    return polygon;
}

std::optional<polygon3dDef> readPolygon3dChunk(byteReader& payload) {
    const int count = payload.i32();
    if (!payload.holds(count, 3 * sizeof(float))) {
        return std::nullopt;
    }
    polygon3dDef polygon = {trackedVector<point3dDef>(count)};
    for (point3dDef& point : polygon.points) {
        point.local = readVector(payload);
    }
    return polygon;
}

} // namespace vandrel
