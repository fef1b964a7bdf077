#include "render3d/raytrace/ray_hit.h"

#include "base/core/fixed.h"

namespace vandrel {
namespace {

/// Twice the area of the triangle of the ray, `from` and `to`, positive where they turn counter-clockwise as
/// the ray sees them. Its sign is exact, since the products of floats are exact in double, and going the
/// other way along the edge negates it exactly: a ray through a side that two faces share lies on its line,
/// and so on both faces, or on the inner side of one of them.
double sideOf(rayPlaceDef from, rayPlaceDef to) {
    return static_cast<double>(from.u) * to.v - static_cast<double>(from.v) * to.u;
}

/// Whether the ray passes nearer the centre than the radius, in front of its origin or from inside. The
/// distance is taken across the ray, since the difference of the squares along it loses the few units that
/// matter to a far origin.
bool rayHitSphere(const boundingSphereDef& sphere, const rayDef& ray) {
    const vector3dDef offset = ray.origin - sphere.center.local;
    const float along = vectorDot(offset, ray.direction);
    const vector3dDef across = offset - along * ray.direction;
    const float squaredRadius = floatSquare(sphere.radius);
    return vectorDot(across, across) < squaredRadius &&
           (along < 0 || vectorDot(offset, offset) < squaredRadius);
}

/// The cross product of the sides from corner 0 of `face` to `corner` and to `corner` + 1: along the
/// triangle's normal, as long as twice its area. Taken in double from the corners themselves, so that it is
/// nothing only where they lie on one line.
std::array<double, 3> fanTriangleCross(const face3dDef& face, const obj3dDef& obj, int corner) {
    const vector3dDef first = obj.cornerPosition(face, 0);
    const auto from = [&](vector3dDef to) {
        return std::array{double{to.x} - first.x, double{to.y} - first.y, double{to.z} - first.z};
    };
    const auto [ax, ay, az] = from(obj.cornerPosition(face, corner));
    const auto [bx, by, bz] = from(obj.cornerPosition(face, corner + 1));
    return {ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx};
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

rayFrame::rayFrame(const rayDef& ray) : traced(ray) {
    const int along = projectionAxesOf(ray.direction).dropped;
    // The across axes in the order in which the corners of a face seen from its front, where they turn
    // counter-clockwise, turn counter-clockwise too.
    const bool isForward = ray.direction[along] > 0;
    axes = {.u = (along + (isForward ? 2 : 1)) % 3, .v = (along + (isForward ? 1 : 2)) % 3, .dropped = along};
    shearU = ray.direction[axes.u] / ray.direction[along];
    shearV = ray.direction[axes.v] / ray.direction[along];
    inverseAlong = 1.0 / ray.direction[along];
}

bool canBeHit(const face3dDef& face, const obj3dDef& obj) {
    for (int corner = 1; corner + 1 < face.nbPoints(); ++corner) {
        if (fanTriangleCross(face, obj, corner) != std::array<double, 3>{}) {
            return true;
        }
    }
    return false;
}

std::optional<rayHitDef> rayHitFace(const face3dDef& face, const obj3dDef& obj, const rayFrame& frame) {
    // Whether the face has area is asked only of a hit, which is rare beside the faces tested.
    if (face.nbPoints() < 3 || &face == frame.ray().leaving) {
        return std::nullopt;
    }
    const rayPlaceDef first = frame.place(obj.cornerPosition(face, 0));
    rayPlaceDef a = frame.place(obj.cornerPosition(face, 1));
    rayPlaceDef b;
    for (int corner = 1; corner + 1 < face.nbPoints(); ++corner, a = b) {
        b = frame.place(obj.cornerPosition(face, corner + 1));
        // Each weighs the corner across from its side. All of them are 0 or more where the ray passes
        // through the front of the triangle, sides and corners included.
        const double facingFirst = sideOf(a, b);
        const double facingA = sideOf(b, first);
        const double facingB = sideOf(first, a);
        const double whole = facingFirst + facingA + facingB;
        if (!(facingFirst >= 0 && facingA >= 0 && facingB >= 0 && whole > 0)) {
            continue;
        }
        const auto t = static_cast<float>(
            frame.distanceOf((facingFirst * first.along + facingA * a.along + facingB * b.along) / whole));
        if (!(t > 0) || !std::isfinite(t) || !canBeHit(face, obj)) {
            continue;
        }
        const rayDef& ray = frame.ray();
        return rayHitDef{.t = t,
                         .point = ray.origin + t * ray.direction,
                         .object = &obj,
                         .face = &face,
                         .corner = corner,
                         .alpha = static_cast<float>(facingA / whole),
                         .beta = static_cast<float>(facingB / whole)};
    }
    return std::nullopt;
}

std::optional<vector3dDef> hitTriangleNormal(const rayHitDef& hit) {
    const auto [x, y, z] = fanTriangleCross(*hit.face, *hit.object, hit.corner);
    const double length = std::hypot(x, y, z);
    if (!(length > 0)) {
        return std::nullopt;
    }
    return vector3dDef{static_cast<float>(x / length), static_cast<float>(y / length),
                       static_cast<float>(z / length)};
}

} // namespace vandrel
