#pragma once

#include "render3d/mesh/obj3d.h"
#include "render3d/scene/camera.h"

namespace vandrel {

/// Lets the user reduce a copy of `mesh`, both seen from `camera`. Null after Cancel.
[[nodiscard]] obj3dPtr decimationWinOpen(const obj3dDef& mesh, const camera3dDef& camera);

} // namespace vandrel
