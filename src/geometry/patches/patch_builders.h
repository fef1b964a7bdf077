#pragma once

#include "geometry/patches/patch3d.h"
#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Six flat patches around `centre`, `size` a side.
[[nodiscard]] patch3dObjPtr patch3dCube(float size, vector3dDef centre);

/// The top of that cube alone: it lies `size` / 2 above `centre` and faces +z.
[[nodiscard]] patch3dObjPtr patch3dSingle(float size, vector3dDef centre);

/// One patch that reproduces each triangle or quadrangle of `mesh` (larger faces are split), and one
/// joint for each edge.
[[nodiscard]] patch3dObjPtr obj3dToPatch3d(const obj3dDef& mesh);

} // namespace vandrel
