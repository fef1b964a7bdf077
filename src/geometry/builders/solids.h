#pragma once

// Closed solids with outward faces, 10 units from the origin to each side. Null for unusable counts.

#include "geometry/curves/float_polygon.h"
#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// A box of quadrangles with that many divisions along each axis; fewer than 1 count as 1.
[[nodiscard]] obj3dPtr build3dCube(int xDivisions, int yDivisions, int zDivisions);
/// The faces of that box, for a refused size to name.
[[nodiscard]] double cubeFaceCount(int xDivisions, int yDivisions, int zDivisions);

/// Along z, with flat caps and at least 3 smooth sides. Fewer than 1 ring count as 1.
[[nodiscard]] obj3dPtr build3dCylinder(int rings, int sides);
[[nodiscard]] double cylinderFaceCount(int rings, int sides);

/// Smooth, with its poles on z and `divisions` (at least 2) steps of both latitude and longitude.
[[nodiscard]] obj3dPtr build3dSphere(int divisions);

/// The outline (at least 3 points) centred in z = 0 as a base of convex faces, and the apex above it.
[[nodiscard]] obj3dPtr build3dPyramid(const polygon2dDef& outline);

} // namespace vandrel
