#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// The guide along which the duplicate tools spread their copies.
struct drawObj3dDef {
    obj3dDef mesh;
    matrix3dDef placement;
    trackedVector<vector3dDef> controlPoints; ///< The handles, in the guide's own coordinates.
};

[[nodiscard]] drawObj3dDef drawObj3dFromObj3d(obj3dDef mesh, std::span<const vector3dDef> controlPoints);

/// A two-sided circle or square that reaches 1 from the origin, placed at 10 times that size.
[[nodiscard]] drawObj3dDef ellipseDrawObj3d();
[[nodiscard]] drawObj3dDef rectangleDrawObj3d();

} // namespace vandrel
