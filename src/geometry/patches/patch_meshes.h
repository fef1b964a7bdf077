#pragma once

#include "geometry/patches/patch3d.h"
#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// The control net: vertex i is control point i, and each patch has nine faces.
[[nodiscard]] obj3dPtr patch3dWrapToObj3d(const patch3dObjDef& surface);

/// `steps` x `steps` quadrangles for each patch; patches share no vertices. Null for fewer than 1 step or
/// too many faces.
[[nodiscard]] obj3dPtr patch3dToObj3d(const patch3dObjDef& surface, int steps);

/// Bring a mesh that was made from `surface` (with the same `steps`) up to date after control points have
/// moved. The result equals a new one, without the cost of its faces and edges.
void updatePatch3dWrap(obj3dDef& net, const patch3dObjDef& surface);
void updatePatch3dObj(obj3dDef& mesh, const patch3dObjDef& surface, int steps);

/// One bicubic patch, from four rows of four control points, as a grid. It faces the other way than the
/// same patch in `patch3dToObj3d`. Null for unusable counts.
[[nodiscard]] obj3dPtr build3dPatch(const std::array<vector3dDef, 16>& controls, int stepsAlongRows,
                                    int stepsAcrossRows);

} // namespace vandrel
