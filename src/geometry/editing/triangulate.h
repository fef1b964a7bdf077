#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Splits every face into triangles, and rebuilds the edges if the mesh has any.
void obj3dTriangulate(obj3dDef& obj);

/// A copy whose faces have three or four corners.
[[nodiscard]] obj3dPtr obj3dTriangleAndQuadrangle(const obj3dDef& obj);

} // namespace vandrel
