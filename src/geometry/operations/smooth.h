#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

[[nodiscard]] constexpr vector3dDef quadBezierPoint(vector3dDef p0, vector3dDef p1, vector3dDef p2, float t) {
    return (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * p1 + t * t * p2;
}

/// One step of subdivision into flat, untextured quadrangles; the old vertices keep their numbers. False,
/// changing nothing, when an edge of a face is missing or the result would be too large.
bool smoothObj3d(obj3dDef& obj);

} // namespace vandrel
