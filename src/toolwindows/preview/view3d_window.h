#pragma once

#include "render3d/mesh/obj3d.h"
#include "render3d/scene/light.h"

namespace vandrel {

/// Shows the meshes in a modal preview window, lit by the last of `lights` or else from the eye.
void view3dWinOpen(const std::vector<obj3dDef*>& objects, const std::vector<light3dDef>& lights = {});

} // namespace vandrel
