#pragma once

#include "base/core/inline_vector.h"
#include "base/image/color.h"
#include "render3d/math/vector.h"

#include <cstdint>

namespace vandrel {

/// How a face is drawn: its row in `draw3dFaceFuncList`. Files store these numbers.
enum class drawMode : std::uint8_t {
    flat = 0,
    phong = 1,
    texture = 2,
    point = 3,
    edge = 4,
    transparentTexture = 5,
    bump = 6,
    textureFlat = 7,
    texturePhong = 8,
};

constexpr int drawModeCount = 9;

[[nodiscard]] constexpr bool isTextured(drawMode mode) {
    return mode == drawMode::texture || mode >= drawMode::transparentTexture;
}

/// A position in level 0 of a texture.
struct texelDef {
    int u = 0;
    int v = 0;

    bool operator==(const texelDef&) const = default;
};

/// The coefficients and channels are meant as 0..255, but files and dialogs can hold anything.
struct materialDef {
    int ambient = 180;
    int diffuse = 70;
    int specular = 0;
    int r = 255;
    int g = 255;
    int b = 255;
    int color = colors::white; ///< The cube index that the scan-line renderer draws in.

    bool operator==(const materialDef&) const = default;
};

/// The cube colour nearest to the channels. Every face takes its index so, a face read from a file too, so
/// that a save and a load change no face.
[[nodiscard]] constexpr colorIndex channelsCubeColor(const materialDef& material) {
    return rgbToColor(packRgb(material.r, material.g, material.b));
}

/// Sets the channels and the index, and leaves the levels.
constexpr void setMaterialColor(materialDef& material, rgbValue color) {
    material.r = redOf(color);
    material.g = greenOf(color);
    material.b = blueOf(color);
    material.color = channelsCubeColor(material);
}

/// One value for each corner of a face. Triangles and quadrangles need no block of their own.
template <class T>
using cornerArray = inlineVector<T, 4>;

constexpr int noTexture = -1;

/// One polygon of a mesh. Its normal follows the right-hand rule over the corners.
struct face3dDef {
    cornerArray<int> vertexIndexes;
    cornerArray<int> normalIndexes;   ///< Empty for a flat face.
    cornerArray<texelDef> texturePos; ///< Empty exactly when there is no texture.
    int textureNumber = noTexture;
    drawMode drawFunc = drawMode::flat;
    bool visible = false; ///< Written by the renderer in every frame.
    materialDef material;
    point3dDef normal;
    float D = 0;   ///< `normal.local` . p for the points p of the face.
    int shade = 0; ///< Written by the renderer in every frame.

    [[nodiscard]] int nbPoints() const { return vertexIndexes.size(); }
    [[nodiscard]] int nextCorner(int corner) const { return corner + 1 < nbPoints() ? corner + 1 : 0; }
    [[nodiscard]] int previousCorner(int corner) const { return corner > 0 ? corner - 1 : nbPoints() - 1; }
};

} // namespace vandrel
