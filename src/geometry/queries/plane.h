#pragma once

#include "render3d/mesh/obj3d.h"

#include <optional>

namespace vandrel {

/// The points p with `normal` . p = D. The unit normal points to the positive side.
struct plane3dDef {
    vector3dDef normal;
    float D = 0;

    /// Positive on the positive side.
    [[nodiscard]] constexpr float distanceTo(vector3dDef point) const { return vectorDot(normal, point) - D; }
};

[[nodiscard]] inline plane3dDef planeOfFace(const face3dDef& face) {
    return {.normal = face.normal.local, .D = face.D};
}

/// By the right-hand rule. None for points that lie (nearly) on one line.
[[nodiscard]] std::optional<plane3dDef> planeThrough3Points(vector3dDef p1, vector3dDef p2, vector3dDef p3);

/// The foot of the perpendicular.
[[nodiscard]] constexpr vector3dDef projectPoint(vector3dDef point, const plane3dDef& plane) {
    return point - plane.normal * plane.distanceTo(point);
}

/// The vertices strictly on the positive side of every plane, from the highest index down. None without
/// planes.
[[nodiscard]] std::vector<int> verticesInsidePlaneList(const obj3dDef& obj,
                                                       std::span<const plane3dDef> planes);
[[nodiscard]] std::vector<int> verticesInsidePlane(const obj3dDef& obj, const plane3dDef& plane);

/// Writes each point's coordinates in the plane across `direction` into x and y of its view slot. Seen from
/// the tip of `direction` the axes are right-handed.
void pointsTo2dViewCoord(std::span<point3dDef> points, vector3dDef direction);

} // namespace vandrel
