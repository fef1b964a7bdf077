#pragma once

#include "geometry/editing/face_corners.h"

namespace vandrel {

/// A side of a face, from one vertex to the next.
using faceSideDef = std::pair<int, int>;

/// Convex faces that look against `normal` and close the openings that `sides` outline. The sides lie in one
/// plane; two that join the same vertices close each other, and chains that stay open get no cap.
[[nodiscard]] faceListDef planeCutCloseLoops(const obj3dDef& obj, std::span<const faceSideDef> sides,
                                             vector3dDef normal, const materialDef& material);

} // namespace vandrel
