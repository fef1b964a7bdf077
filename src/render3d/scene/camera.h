#pragma once

#include "render3d/math/vector.h"

namespace vandrel {

/// The ray tracer expects `direction` and `up` to be perpendicular unit vectors.
struct camera3dDef {
    vector3dDef position;
    vector3dDef direction;
    vector3dDef up;
};

} // namespace vandrel
