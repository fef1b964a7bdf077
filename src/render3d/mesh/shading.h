#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Shades smoothly across the edges whose faces meet at less than `creaseDegrees`. Needs the edges.
void phongObj3d(obj3dDef& obj, float creaseDegrees);

} // namespace vandrel
