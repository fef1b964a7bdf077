#pragma once

// Surfaces of revolution, with coplanar faces merged and smooth shading around the axis. Null for a
// profile of fewer than 3 points or unusable counts.

#include "geometry/curves/float_polygon.h"
#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Turns an open profile about the line through its ends, which become the poles; the first lies at the
/// origin. Null when the ends coincide.
[[nodiscard]] obj3dPtr build3dRotate(const polygon2dDef& profile, int steps);

/// Sweeps a closed profile about z into a tube, facing outward for a counter-clockwise profile. A profile
/// right of the y axis is mirrored about its mean x; stored construction records rely on that.
[[nodiscard]] obj3dPtr build3dClosedRotate(const polygon2dDef& profile, int steps);

} // namespace vandrel
