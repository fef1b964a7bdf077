#pragma once

#include "render3d/mesh/obj3d.h"

#include <array>
#include <string_view>

namespace vandrel {

/// Draws a projected and lit face into the canvas of `lib3d`.
using faceDrawFunc = void (*)(face3dDef& face, const obj3dDef& obj);

void draw3dFaceFlat(face3dDef& face, const obj3dDef& obj);

/// Gouraud shading. A face without vertex normals is drawn flat.
void draw3dFacePhong(face3dDef& face, const obj3dDef& obj);

void draw3dFacePoint(face3dDef& face, const obj3dDef& obj);
void draw3dFaceEdge(face3dDef& face, const obj3dDef& obj);

/// Filled with its plain colour and outlined in the border colour.
void draw3dFaceBorder(face3dDef& face, const obj3dDef& obj);

// The textures are mapped affinely and repeat. A face without a usable texture is drawn flat.

void draw3dFaceTexture(face3dDef& face, const obj3dDef& obj);

/// Leaves out the texels that have the colour of the face.
void draw3dFaceTransparentTexture(face3dDef& face, const obj3dDef& obj);

/// Each texel names one of 15 x 15 tilts of the normal.
void draw3dFaceBump(face3dDef& face, const obj3dDef& obj);

/// The texture faded by the flat shade of the face.
void draw3dFaceTextureFlat(face3dDef& face, const obj3dDef& obj);

/// By `drawMode`. The Phong texture mode draws like the plain one.
constexpr std::array<faceDrawFunc, drawModeCount> draw3dFaceFuncList = {
    draw3dFaceFlat,  draw3dFacePhong,       draw3dFaceTexture,
    draw3dFacePoint, draw3dFaceEdge,        draw3dFaceTransparentTexture,
    draw3dFaceBump,  draw3dFaceTextureFlat, draw3dFaceTexture,
};

constexpr std::array<std::string_view, drawModeCount> draw3dFaceFuncNameList = {
    "draw3dFaceFlat",  "draw3dFacePhong",       "draw3dFaceTexture",
    "draw3dFacePoint", "draw3dFaceEdge",        "draw3dFaceTransparentTexture",
    "draw3dFaceBump",  "draw3dFaceTextureFlat", "draw3dFaceTexturePhong",
};

} // namespace vandrel
