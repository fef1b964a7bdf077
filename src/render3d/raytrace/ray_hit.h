#pragma once

// The intersection tests. They compare exactly, without tolerances; only where to look again at a near miss
// is chosen with a margin.

#include "render3d/mesh/obj3d.h"

#include <optional>

namespace vandrel {

struct rayDef {
    vector3dDef origin;
    vector3dDef direction; ///< Of length 1.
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

/// The plane in which a face is tested: the axis along which its normal is longest is dropped.
struct projectionAxesDef {
    int u = 0;
    int v = 0;
    int dropped = 0;
};

[[nodiscard]] projectionAxesDef projectionAxesOf(vector3dDef normal);

/// Whether the ray starts in or passes through a bounding sphere of `obj`. Only then can it hit the mesh.
[[nodiscard]] bool rayHitBounds(const obj3dDef& obj, const rayDef& ray);

/// Where a face test looks again, along the ray, at a hit point that rounding put beside the face: this share
/// of the largest coordinate of the ray's origin and the point.
inline constexpr float nearMissShare = 2e-6F;

/// Where the ray meets the front of `face`, taken as a fan of triangles in its stored plane. A ray through a
/// side or corner that faces share hits one of them.
[[nodiscard]] std::optional<rayHitDef> rayHitFace(const face3dDef& face, const obj3dDef& obj,
                                                  const rayDef& ray);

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
