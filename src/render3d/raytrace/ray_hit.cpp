#include "render3d/raytrace/ray_hit.h"

#include "base/core/fixed.h"

namespace vandrel {
namespace {

struct planePointDef {
    float u = 0;
    float v = 0;
};

/// Where a point lies in the fan of a face, as in `rayHitDef`.
struct fanPlaceDef {
    int corner = 0;
    float alpha = 0;
    float beta = 0;
};

struct planeBoxDef {
    planePointDef low;
    planePointDef high;

    /// Whether `point` lies more than `margin` outside.
    [[nodiscard]] bool isOutside(planePointDef point, float margin) const {
        return point.u < low.u - margin || point.v < low.v - margin || point.u > high.u + margin ||
               point.v > high.v + margin;
    }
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

    [[nodiscard]] planeBoxDef box() const {
        planeBoxDef box;
        for (int index = 1; index < face.nbPoints(); ++index) {
            const planePointDef here = corner(index);
            box.low = {std::min(box.low.u, here.u), std::min(box.low.v, here.v)};
            box.high = {std::max(box.high.u, here.u), std::max(box.high.v, here.v)};
        }
        return box;
    }

    /// The first triangle of the fan that holds `point`, sides included.
    [[nodiscard]] std::optional<fanPlaceDef> fanPlaceOf(planePointDef point) const {
        for (int index = 1; index + 1 < face.nbPoints(); ++index) {
            const planePointDef a = corner(index);
            const planePointDef b = corner(index + 1);
            const float determinant = a.u * b.v - a.v * b.u;
            if (determinant == 0) {
                continue;
            }
            const float alpha = (point.u * b.v - point.v * b.u) / determinant;
            const float beta = (a.u * point.v - a.v * point.u) / determinant;
            if (alpha >= 0 && beta >= 0 && alpha + beta <= 1) {
                return fanPlaceDef{.corner = index, .alpha = alpha, .beta = beta};
            }
        }
        return std::nullopt;
    }

    /// Whether `point` lies within about `margin` of a triangle of the fan, or in one.
    [[nodiscard]] bool isNearFan(planePointDef point, float margin) const {
        for (int index = 1; index + 1 < face.nbPoints(); ++index) {
            const planePointDef a = corner(index);
            const planePointDef b = corner(index + 1);
            // Twice the areas that the point makes with each side, positive inside: the distance from that
            // side times its length, which is at most the sum of its lengths along u and v.
            const float determinant = a.u * b.v - a.v * b.u;
            const float whole = std::abs(determinant);
            const float sign = determinant < 0 ? -1.0F : 1.0F;
            const float facingA = sign * (point.u * b.v - point.v * b.u);
            const float facingB = sign * (a.u * point.v - a.v * point.u);
            const float facingFirst = whole - facingA - facingB;
            if (whole != 0 && facingA >= -margin * (std::abs(b.u) + std::abs(b.v)) &&
                facingB >= -margin * (std::abs(a.u) + std::abs(a.v)) &&
                facingFirst >= -margin * (std::abs(b.u - a.u) + std::abs(b.v - a.v))) {
                return true;
            }
        }
        return false;
    }

private:
    const face3dDef& face;
    const obj3dDef& obj;
    projectionAxesDef axes;
    vector3dDef origin;
};

/// Space as a ray sees it: moved to its origin and sheared so that the ray runs along the dropped axis. Where
/// a corner lands depends on that corner alone, so every face around it sees it in the same place.
class raySpace {
public:
    explicit raySpace(const rayDef& ray)
        : origin(ray.origin), axes(projectionAxesOf(ray.direction)),
          shearU(ray.direction[axes.u] / ray.direction[axes.dropped]),
          shearV(ray.direction[axes.v] / ray.direction[axes.dropped]) {}

    /// Where `position` lies across the ray, which passes through (0, 0).
    [[nodiscard]] planePointDef place(vector3dDef position) const {
        const vector3dDef moved = position - origin;
        return {moved[axes.u] - shearU * moved[axes.dropped], moved[axes.v] - shearV * moved[axes.dropped]};
    }

private:
    vector3dDef origin;
    projectionAxesDef axes;
    float shearU;
    float shearV;
};

/// Twice the area of the triangle of the ray, `from` and `to`. Its sign is exact, since the products of
/// floats are exact in double, and going the other way along the edge negates it exactly: a ray through an
/// edge that two faces share lies on its line or on the inner side of one of them.
double sideOf(planePointDef from, planePointDef to) {
    return static_cast<double>(from.u) * to.v - static_cast<double>(from.v) * to.u;
}

/// The triangle of the fan that the ray passes through, sides and corners included, with the weights of its
/// corners `corner` and `corner` + 1; in place of the fan test where that test misses by rounding alone.
std::optional<fanPlaceDef> rayCrossingFan(const face3dDef& face, const obj3dDef& obj, const rayDef& ray) {
    const raySpace space(ray);
    const planePointDef first = space.place(obj.cornerPosition(face, 0));
    planePointDef a = space.place(obj.cornerPosition(face, 1));
    for (int corner = 1; corner + 1 < face.nbPoints(); ++corner) {
        const planePointDef b = space.place(obj.cornerPosition(face, corner + 1));
        const double facingFirst = sideOf(a, b);
        const double facingA = sideOf(b, first);
        const double facingB = sideOf(first, a);
        const bool isInside = (facingFirst >= 0 && facingA >= 0 && facingB >= 0) ||
                              (facingFirst <= 0 && facingA <= 0 && facingB <= 0);
        const double whole = facingFirst + facingA + facingB;
        if (isInside && whole != 0) {
            return fanPlaceDef{.corner = corner,
                               .alpha = static_cast<float>(facingA / whole),
                               .beta = static_cast<float>(facingB / whole)};
        }
        a = b;
    }
    return std::nullopt;
}

/// Where the ray, which meets the front of the face's plane at `t`, hits the face. Most rays are turned away
/// before they get here, and they are spared the set-up that this work needs.
[[gnu::noinline]] std::optional<rayHitDef> rayHitPlane(const face3dDef& face, const obj3dDef& obj,
                                                       const rayDef& ray, float t) {
    const vector3dDef point = ray.origin + t * ray.direction;
    const projectedFace projected(face, obj);
    const planePointDef p = projected.project(point);
    const planeBoxDef box = projected.box();
    std::optional<fanPlaceDef> place;
    if (!box.isOutside(p, 0)) {
        place = projected.fanPlaceOf(p);
    }
    if (!place) {
        // Each face rounds the hit point on its own, so that a ray along a side or through a corner that
        // faces share could fall beside all of them. Near a face the ray itself decides.
        const float nearMiss =
            nearMissShare * std::max(largestMagnitude(ray.origin), largestMagnitude(point));
        if (std::isfinite(nearMiss) && !box.isOutside(p, nearMiss) && projected.isNearFan(p, nearMiss)) {
            place = rayCrossingFan(face, obj, ray);
        }
    }
    if (!place) {
        return std::nullopt;
    }
    return rayHitDef{.t = t,
                     .point = point,
                     .object = &obj,
                     .face = &face,
                     .corner = place->corner,
                     .alpha = place->alpha,
                     .beta = place->beta};
}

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
    return rayHitPlane(face, obj, ray, t);
}

} // namespace vandrel
