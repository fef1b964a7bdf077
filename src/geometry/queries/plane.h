#pragma once

#include "render3d/mesh/face.h"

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

} // namespace vandrel
