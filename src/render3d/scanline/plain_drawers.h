#pragma once

// The draw modes that need no texture.

#include "render3d/mesh/obj3d.h"

namespace vandrel {

void draw3dFaceFlat(face3dDef& face, const obj3dDef& obj);

/// Gouraud shading. A face without vertex normals is drawn flat.
void draw3dFacePhong(face3dDef& face, const obj3dDef& obj);

void draw3dFacePoint(face3dDef& face, const obj3dDef& obj);
void draw3dFaceEdge(face3dDef& face, const obj3dDef& obj);

/// Filled with its plain colour and outlined in the border colour.
void draw3dFaceBorder(face3dDef& face, const obj3dDef& obj);

} // namespace vandrel
