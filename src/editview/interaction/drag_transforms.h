#pragma once

// What dragging a handle from one point to another does to the things around a centre.

#include "render3d/math/matrix.h"

namespace vandrel {

/// The whole degrees, 0 to 359, from one direction to another as seen along the unit vector `axis`. 0 when
/// either points along it.
[[nodiscard]] int angleAbout(vector3dDef axis, vector3dDef from, vector3dDef to);

/// The factors, never negative, that stretch the offset `from` to `to`. 1 along an axis on which `from` has
/// next to no length.
[[nodiscard]] vector3dDef stretchFactors(vector3dDef from, vector3dDef to);

[[nodiscard]] matrix3dDef scaleAbout(vector3dDef centre, vector3dDef factors);

} // namespace vandrel
