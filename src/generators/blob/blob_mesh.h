#pragma once

#include "generators/blob/blob.h"

namespace vandrel {

/// The surface as smooth triangles, from a grid whose cells are at least `step` wide. Never null, but
/// without faces when there is no surface, or when the grid or the mesh would be invalid or too large.
[[nodiscard]] obj3dPtr blobPolygonize(const blobDef& blob, float step);

/// The same vertices with flat polygons and no normals, for previews.
[[nodiscard]] obj3dPtr blobQuickPolygonize(const blobDef& blob, float step);

} // namespace vandrel
