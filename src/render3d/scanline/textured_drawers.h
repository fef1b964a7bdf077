#pragma once

// The textures are mapped affinely and repeat. A face without a usable texture is drawn flat.

#include "render3d/mesh/obj3d.h"

namespace vandrel {

void draw3dFaceTexture(face3dDef& face, const obj3dDef& obj);

/// Leaves out the texels that have the colour of the face.
void draw3dFaceTransparentTexture(face3dDef& face, const obj3dDef& obj);

/// Each texel names one of 15 x 15 tilts of the normal.
void draw3dFaceBump(face3dDef& face, const obj3dDef& obj);

/// The texture faded by the flat shade of the face.
void draw3dFaceTextureFlat(face3dDef& face, const obj3dDef& obj);

} // namespace vandrel
