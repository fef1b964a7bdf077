#pragma once

#include "generators/volume_texture/texture3d.h"
#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Fits `obj` into the middle of `volume` and gives the face a new texture, cut from the volume along its
/// plane, in a new last slot. Does nothing for an index out of range or a face whose corners coincide.
void texture3dFace(obj3dDef& obj, int faceIndex, const texture3dDef& volume);

/// The same for every face.
void texture3dObj(obj3dDef& obj, const texture3dDef& volume);

} // namespace vandrel
