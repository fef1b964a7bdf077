#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Walks the edges in order, merging the two faces of each where they are compatible, coplanar and
/// together convex.
void simplifyObj3d(obj3dDef& obj);

} // namespace vandrel
