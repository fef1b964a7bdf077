#pragma once

// Lines and segments on a pixel grid. Results are truncated toward zero.

#include "base/draw/polygon.h"

namespace vandrel {

/// The foot of the perpendicular from `point` to the line through `a` and `b`; `a` when they coincide.
[[nodiscard]] pointDef point2Line(pointDef a, pointDef b, pointDef point);

/// The nearest point of the segment.
[[nodiscard]] pointDef point2Seg(pointDef a, pointDef b, pointDef point);

/// Where two segments cross, ends included. None for parallel ones.
[[nodiscard]] std::optional<pointDef> segIntersect(pointDef a1, pointDef a2, pointDef b1, pointDef b2);

} // namespace vandrel
