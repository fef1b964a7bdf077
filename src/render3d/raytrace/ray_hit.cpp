#include "render3d/raytrace/ray_hit.h"

#include "base/core/fixed.h"

namespace vandrel {
namespace {

struct planePointDef {
    float u = 0;
    float v = 0;
};

/// A face as seen along the dropped axis, with its first corner as the origin.
class projectedFace {
public:
    projectedFace(const face3dDef& face, const obj3dDef& obj)
        : face(face), obj(obj), axes(projectionAxesOf(face.normal.local)),
          origin(obj.cornerPosition(face, 0)) {}

    [[nodiscard]] planePointDef project(vector3dDef point) const {
        return {point[axes.u] - origin[axes.u], point[axes.v] - origin[axes.v]};
    }

    [[nodiscard]] planePointDef corner(int index) const { return project(obj.cornerPosition(face, index)); }

    [[nodiscard]] bool isOutsideBox(planePointDef point) const {
        planePointDef low;
        planePointDef high;
        for (int index = 1; index < face.nbPoints(); ++index) {
            const planePointDef here = corner(index);
            low = {std::min(low.u, here.u), std::min(low.v, here.v)};
            high = {std::max(high.u, here.u), std::max(high.v, here.v)};
        }
        return point.u < low.u || point.v < low.v || point.u > high.u || point.v > high.v;
    }

private:
    const face3dDef& face;
    const obj3dDef& obj;
    projectionAxesDef axes;
    vector3dDef origin;
};

bool rayHitSphere(const boundingSphereDef& sphere, const rayDef& ray) {
    const vector3dDef offset = ray.origin - sphere.center.local;
    const float b = 2 * vectorDot(offset, ray.direction);
    const float c = vectorDot(offset, offset) - floatSquare(sphere.radius);
    const float discriminant = b * b - 4 * c;
    return discriminant > 0 && std::sqrt(discriminant) - b > 0;
}

} // namespace

projectionAxesDef projectionAxesOf(vector3dDef normal) {
    // Picked from a table rather than by branches, which go wrong half the time over a curved mesh.
    constexpr projectionAxesDef choices[] = {
        {.u = 1, .v = 2, .dropped = 0}, {.u = 0, .v = 2, .dropped = 1}, {.u = 0, .v = 1, .dropped = 2}};
    const vector3dDef size = {std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)};
    const bool isZ = size.z >= size.x && size.z >= size.y;
    const bool isY = size.y >= size.x && size.y >= size.z;
    return choices[isZ ? 2 : isY ? 1 : 0];
}

bool rayHitBounds(const obj3dDef& obj, const rayDef& ray) {
    return std::ranges::any_of(obj.bounds,
                               [&](const boundingSphereDef& sphere) { return rayHitSphere(sphere, ray); });
}

std::optional<rayHitDef> rayHitFace(const face3dDef& face, const obj3dDef& obj, const rayDef& ray) {
    const float approach = vectorDot(face.normal.local, ray.direction);
    if (!(approach < 0) || face.nbPoints() < 3) {
        return std::nullopt;
    }
    const float t = -(vectorDot(face.normal.local, ray.origin) - face.D) / approach;
    if (!(t > 0)) {
        return std::nullopt;
    }
    const vector3dDef point = ray.origin + t * ray.direction;
    const projectedFace projected(face, obj);
    const planePointDef p = projected.project(point);
    if (projected.isOutsideBox(p)) {
        return std::nullopt;
    }
    for (int corner = 1; corner + 1 < face.nbPoints(); ++corner) {
        const planePointDef a = projected.corner(corner);
        const planePointDef b = projected.corner(corner + 1);
        const float determinant = a.u * b.v - a.v * b.u;
        if (determinant == 0) {
            continue;
        }
        const float alpha = (p.u * b.v - p.v * b.u) / determinant;
        const float beta = (a.u * p.v - a.v * p.u) / determinant;
        if (alpha >= 0 && beta >= 0 && alpha + beta <= 1) {
            return rayHitDef{.t = t,
                             .point = point,
                             .object = &obj,
                             .face = &face,
                             .corner = corner,
                             .alpha = alpha,
                             .beta = beta};
        }
    }
    return std::nullopt;
}

} // namespace vandrel
