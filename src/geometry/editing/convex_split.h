#pragma once

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Replaces a concave face by convex pieces, which take its place in the face array.
void concaveFaceToConvexFaces(obj3dDef& obj, int face);

} // namespace vandrel
