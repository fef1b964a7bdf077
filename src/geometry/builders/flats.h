#pragma once

// Flat meshes in z = 0. Null for an outline of fewer than 3 points or a grid that is too large.

#include "geometry/curves/float_polygon.h"
#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Both sides of the outline as convex faces, first the side that runs in the outline's order.
[[nodiscard]] obj3dPtr build3dBifacesPoly(const polygon2dDef& outline);

/// The outline as one face, concave or not.
[[nodiscard]] obj3dPtr build3dSingleFace(const polygon2dDef& outline);

/// Quadrangles over -10..10 that face +z, between that many points a side; fewer than 2 count as 2.
[[nodiscard]] obj3dPtr build3dGrid(int xPoints, int yPoints, bool twoSided);
[[nodiscard]] double gridFaceCount(int xPoints, int yPoints, bool twoSided);

} // namespace vandrel
