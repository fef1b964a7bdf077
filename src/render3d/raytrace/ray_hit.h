#pragma once

// The intersection tests. They compare exactly, without tolerances.

#include "render3d/mesh/obj3d.h"

#include <array>
#include <optional>

namespace vandrel {

struct rayDef {
    vector3dDef origin;
    vector3dDef direction; ///< Of length 1.
    /// The face that the ray leaves, if any, which it cannot meet again: its triangles need not face the way
    /// that the face's normal does, about which a mirror turns the ray.
    const face3dDef* leaving = nullptr;
};

struct rayHitDef {
    float t = 0; ///< The distance from the origin of the ray.
    vector3dDef point;
    const obj3dDef* object = nullptr;
    const face3dDef* face = nullptr;
    int corner = 0;  ///< The point lies in the triangle of the corners 0, `corner` and `corner` + 1.
    float alpha = 0; ///< The weight of `corner`.
    float beta = 0;  ///< The weight of `corner` + 1.
};

/// The plane in which a face is seen best: the axis along which its normal is longest is dropped.
struct projectionAxesDef {
    int u = 0;
    int v = 0;
    int dropped = 0;
};

[[nodiscard]] projectionAxesDef projectionAxesOf(vector3dDef normal);

/// Whether the ray starts in or passes through a bounding sphere of `obj`. Only then can it hit the mesh.
[[nodiscard]] bool rayHitBounds(const obj3dDef& obj, const rayDef& ray);

/// Where a corner lies as a ray sees it: across the ray, which passes through (0, 0), and along it.
struct rayPlaceDef {
    float u = 0;
    float v = 0;
    float along = 0; ///< From the origin of the ray, along the axis that it follows most.
};

/// Space moved to a ray's origin and sheared so that the ray runs along one axis, made once for all the
/// faces that the ray is tested against.
class rayFrame {
public:
    explicit rayFrame(const rayDef& ray);

    [[nodiscard]] const rayDef& ray() const { return traced; }

    /// Where `position` lands depends on it alone, so every face around a corner sees the corner in the same
    /// place.
    [[nodiscard]] rayPlaceDef place(vector3dDef position) const {
        const vector3dDef moved = position - traced.origin;
        return {.u = moved[axes.u] - shearU * moved[axes.dropped],
                .v = moved[axes.v] - shearV * moved[axes.dropped],
                .along = moved[axes.dropped]};
    }

    /// The distance along the ray to a point `along` from its origin.
    [[nodiscard]] double distanceOf(double along) const { return along * inverseAlong; }

private:
    rayDef traced;
    projectionAxesDef axes;
    float shearU;
    float shearV;
    double inverseAlong;
};

/// Whether `face` has a front that a ray could meet: three corners or more, not all on one line. Its stored
/// normal plays no part, since far from the origin that rounds to nothing on faces that have area.
[[nodiscard]] bool canBeHit(const face3dDef& face, const obj3dDef& obj);

/// Where the ray meets the front of `face` other than the one it leaves, taken as the fan of triangles from
/// its first corner, each with its own plane and side. The verdict on a side or corner that faces share is
/// the same for all of them, so a ray cannot pass between the faces of a closed mesh.
[[nodiscard]] std::optional<rayHitDef> rayHitFace(const face3dDef& face, const obj3dDef& obj,
                                                  const rayFrame& frame);

[[nodiscard]] inline std::optional<rayHitDef> rayHitFace(const face3dDef& face, const obj3dDef& obj,
                                                         const rayDef& ray) {
    return rayHitFace(face, obj, rayFrame(ray));
}

/// The unit normal of the triangle that `hit` lies in, from its corners. It serves a face whose stored
/// normal rounds to nothing far from the origin; none where the corners lie on one line.
[[nodiscard]] std::optional<vector3dDef> hitTriangleNormal(const rayHitDef& hit);

/// A way to find what rays hit in a scene. The tracer calls it from many threads at once, so its searches
/// only read.
class hitFinder {
public:
    virtual ~hitFinder() = default;

    /// Of equally near hits, that of the earliest mesh and face.
    [[nodiscard]] virtual std::optional<rayHitDef> nearestHit(const rayDef& ray) const = 0;

    /// Whether anything is hit before `distance`.
    [[nodiscard]] virtual bool isBlocked(const rayDef& ray, float distance) const = 0;
};

} // namespace vandrel
