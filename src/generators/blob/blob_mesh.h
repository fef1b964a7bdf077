#pragma once

#include "generators/blob/blob.h"
#include "geometry/builders/build_fault.h"

namespace vandrel {

/// The surface as smooth triangles, from a grid whose cells are at least `step` wide. Never null, but
/// without faces, and with why in `fault` (or null), when the field never crosses the threshold (no faces),
/// a component's size below 0 spans no grid, the grid meets no surface (too coarse), or the grid or the mesh
/// would be too large.
[[nodiscard]] obj3dPtr blobPolygonize(const blobDef& blob, float step, buildFault* fault = nullptr);

/// The same vertices with flat polygons and no normals, for previews.
[[nodiscard]] obj3dPtr blobQuickPolygonize(const blobDef& blob, float step, buildFault* fault = nullptr);

} // namespace vandrel
