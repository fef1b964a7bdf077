#pragma once

#include "geometry/curves/float_polygon.h"

#include <vector>

namespace vandrel {

/// `count` points around the origin, the first on the x axis, each at a whole number of degrees.
[[nodiscard]] polygon2dDef regularPolygon2d(int count, float radius);

/// `count` points at equal distances along an open path, from its first point to its last. None when either
/// has fewer than 2.
[[nodiscard]] std::vector<vector3dDef> pointsAlongPath(const polygon3dDef& path, int count);

} // namespace vandrel
