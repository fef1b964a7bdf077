#pragma once

#include "render3d/texture/midmap.h"

#include <string>

namespace vandrel {

/// A named texture: the picture as edited and stored, and the mip map that meshes share.
struct textureElemDef {
    std::string name;
    rasterDef raster;
    std::shared_ptr<midmapDef> midmap; ///< Null only for a raster without pixels.
};

[[nodiscard]] textureElemDef newTextureElem(std::string name, rasterDef raster);

/// Rebuilds the mip map in place after the raster has changed, so every mesh that shares it sees the change.
void textureElemRecompute(textureElemDef& element);

constexpr chunkTag textureElemTag = "texture ";

void writeTextureElemChunk(byteWriter& out, const textureElemDef& element);

/// None for a damaged payload. One without a usable raster gives an element without a mip map.
[[nodiscard]] std::optional<textureElemDef> readTextureElemChunk(byteReader& payload);

} // namespace vandrel
