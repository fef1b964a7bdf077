#pragma once

#include "geometry/queries/plane.h"

namespace vandrel {

/// The plane through three picked points. Its normal is zero when they lie on one line.
[[nodiscard]] inline plane3dDef mirrorPlaneThrough(vector3dDef a, vector3dDef b, vector3dDef c) {
    const vector3dDef normal = vectorNorm(vectorCross(b - a, b - c));
    return {.normal = normal, .D = vectorDot(normal, b)};
}

/// `source` together with its mirror image, welded at the vertices nearer to the plane than `thickness`.
/// Faces wholly that near vanish. The result has no edges.
[[nodiscard]] obj3dPtr mirorObj3d(const obj3dDef& source, const plane3dDef& plane, float thickness);

} // namespace vandrel
