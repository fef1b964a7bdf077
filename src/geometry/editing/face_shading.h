#pragma once

// Shading of single faces. Normals that no face uses any more stay until `obj3dCheck`.

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Makes the listed faces Phong-shaded, without texture. A corner that lacks a normal shares that of the
/// first smooth face at its vertex, or else gets the normal of its own face.
void phongFaces3d(obj3dDef& obj, std::span<const int> faces);

} // namespace vandrel
