#pragma once

// The steps that the writers share.

#include "render3d/mesh/obj3d.h"

#include <array>
#include <string>

namespace vandrel {

/// `name` with '_' for each control character and each of `forbidden`.
[[nodiscard]] std::string withUnderscores(std::string name, std::string_view forbidden);

/// `name` with '_' for all but letters and digits, and with '_' in front unless it can start an identifier.
[[nodiscard]] std::string identifierFrom(std::string name);

/// A channel or level of a material, from 0 to 1.
[[nodiscard]] double shareOf(int value);

/// The colour and levels by which writers tell materials apart.
using materialKeyDef = std::array<int, 6>;
[[nodiscard]] materialKeyDef keyOf(const materialDef& material);

/// Null for a face that is written untextured.
[[nodiscard]] const midmapDef* writtenTexture(const obj3dDef& obj, const face3dDef& face);

/// False for a face that is written flat.
[[nodiscard]] bool hasWrittenNormals(const obj3dDef& obj, const face3dDef& face);

/// A texel in shares of the image, from its bottom left corner.
[[nodiscard]] std::array<double, 2> textureShares(texelDef texel, const midmapDef& texture);

} // namespace vandrel
