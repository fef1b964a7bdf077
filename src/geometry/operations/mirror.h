#pragma once

#include "geometry/queries/plane.h"

namespace vandrel {

/// `source` together with its mirror image, welded at the vertices nearer to the plane than `thickness`.
/// Faces wholly that near vanish. The result has no edges.
[[nodiscard]] obj3dPtr mirorObj3d(const obj3dDef& source, const plane3dDef& plane, float thickness);

} // namespace vandrel
