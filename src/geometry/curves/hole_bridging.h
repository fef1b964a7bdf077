#pragma once

#include "geometry/curves/float_polygon.h"

#include <span>
#include <vector>

namespace vandrel {

/// A closed outline, as indices into an array of points.
using ringDef = std::vector<int>;

/// Clockwise faces without holes that cover the region inside the clockwise `outlines` and outside the
/// counter-clockwise ones (with y upward). A hole belongs to the smallest outline around it, and is joined
/// to it by a quadrangle; the faces use no new points and may be concave. Rings of fewer than 3 points, and
/// holes that lie in no outline, are ignored. An outline whose holes cannot all be reached gets no face.
[[nodiscard]] std::vector<ringDef> fillOutlines(std::span<const point2dDef> points,
                                                std::span<const ringDef> outlines);

} // namespace vandrel
