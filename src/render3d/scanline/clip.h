#pragma once

// Clips a projected face to the near plane and to the canvas of `lib3d`. The result is in canvas coordinates,
// is empty when fewer than three points remain, and is valid until the next face is clipped.

#include "render3d/mesh/obj3d.h"

namespace vandrel {

constexpr int maxShade = 255;

struct clipPointDef {
    float x = 0;
    float y = 0;
    float z = 0; ///< Only meaningful on the way in.
    std::array<float, 2> attributes{};
};

using clippedPolygon = std::span<const clipPointDef>;

[[nodiscard]] clippedPolygon clip3dFaceFlat(const face3dDef& face, const obj3dDef& obj);

/// The first attribute is the shade, 0..255. The face must have vertex normals.
[[nodiscard]] clippedPolygon clip3dFacePhong(const face3dDef& face, const obj3dDef& obj);

/// The attributes are the texel position in level 0. The face must have one for each corner.
[[nodiscard]] clippedPolygon clip3dFaceTexture(const face3dDef& face, const obj3dDef& obj);

} // namespace vandrel
