#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Whether two faces are drawn alike, so that they may become one.
[[nodiscard]] bool face3dCompatibles(const face3dDef& a, const face3dDef& b);

} // namespace vandrel
