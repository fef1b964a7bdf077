#pragma once

#include "base/io/chunk.h"
#include "render3d/scene/camera.h"
#include "render3d/scene/light.h"

namespace vandrel {

constexpr chunkTag light3dTag = "light3d ";
constexpr chunkTag camera3dTag = "camera3d";

/// Whether every number is finite, as the readers require.
[[nodiscard]] bool isStorable(const light3dDef& light);
[[nodiscard]] bool isStorable(const camera3dDef& camera);

void write3dLightChunk(byteWriter& out, const light3dDef& light);
void write3dCameraChunk(byteWriter& out, const camera3dDef& camera);

/// None for damage, and for a number that is not finite.
[[nodiscard]] std::optional<light3dDef> read3dLightChunk(byteReader& payload);
[[nodiscard]] std::optional<camera3dDef> read3dCameraChunk(byteReader& payload);

} // namespace vandrel
