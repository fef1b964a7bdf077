#pragma once

#include "render3d/mesh/obj3d.h"

#include <array>

namespace vandrel {

struct massPropertiesDef {
    float density = 0;
    float mass = 0;
    vector3dDef center;
    std::array<vector3dDef, 3> inertia; ///< The rows of the tensor about `center`.
};

/// Exact for a closed mesh of plane faces and uniform density; negative when the faces point inward.
/// Centre and tensor are 0 for a mesh without volume.
[[nodiscard]] massPropertiesDef obj3dMassProperties(const obj3dDef& obj, float density);

} // namespace vandrel
