#pragma once

#include "render3d/math/matrix.h"

namespace vandrel {

/// The ray tracer expects `direction` and `up` to be perpendicular unit vectors.
struct camera3dDef {
    vector3dDef position;
    vector3dDef direction;
    vector3dDef up;
};

/// The up direction that the views give a camera. Looking along +z it points down.
[[nodiscard]] inline vector3dDef upDirectionFor(vector3dDef direction) {
    const bool isAlongX = direction.y == 0 && direction.z == 0;
    return isAlongX ? vector3dDef{0, 1, 0} : vectorNorm({0, -direction.z, direction.y});
}

/// From world to view coordinates for an eye at `position` that looks along the unit vector `direction`.
[[nodiscard]] inline matrix3dDef lookAlong(vector3dDef position, vector3dDef direction) {
    const vector3dDef up = upDirectionFor(direction);
    matrix3dDef worldToView = {.rows = {vectorCross(up, direction), up, direction}};
    worldToView.t = -vectorTransform(position, worldToView);
    return worldToView;
}

} // namespace vandrel
