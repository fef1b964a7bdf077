#pragma once

#include "geometry/editing/face_replace.h"

namespace vandrel {

/// Replaces each face by triangles around a new vertex at its centre.
faceMapDef splitFacesMiddle(obj3dDef& obj, std::span<const int> faces);
void splitFaceMiddle(obj3dDef& obj, int face);

/// Replaces each face by a copy at `percent` of its size and then a ring of quadrangles around that. At 100
/// the copy is lifted one unit along the normal instead.
faceMapDef smallFacesMiddle(obj3dDef& obj, std::span<const int> faces, float percent);
void smallFaceMiddle(obj3dDef& obj, int face, float percent);

} // namespace vandrel
