#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Aborts unless the mesh passes the tests' checker.
void requireSound(const obj3dDef& mesh);

/// Draws the mesh with both renderers.
void drawMesh(obj3dDef& mesh);

} // namespace vandrel
