#pragma once

#include "base/io/chunk.h"
#include "render3d/scene/camera.h"
#include "render3d/scene/light.h"

namespace vandrel {

constexpr chunkTag light3dTag = "light3d ";
constexpr chunkTag camera3dTag = "camera3d";

void write3dLightChunk(byteWriter& out, const light3dDef& light);
void write3dCameraChunk(byteWriter& out, const camera3dDef& camera);

[[nodiscard]] std::optional<light3dDef> read3dLightChunk(byteReader& payload);
[[nodiscard]] std::optional<camera3dDef> read3dCameraChunk(byteReader& payload);

} // namespace vandrel
