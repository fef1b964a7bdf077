#pragma once

#include "render3d/scanline/plain_drawers.h"
#include "render3d/scanline/textured_drawers.h"

#include <array>
#include <string_view>

namespace vandrel {

/// Draws a projected and lit face into the canvas of `lib3d`.
using faceDrawFunc = void (*)(face3dDef& face, const obj3dDef& obj);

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
