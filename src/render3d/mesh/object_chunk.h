#pragma once

#include "base/io/chunk.h"
#include "render3d/mesh/obj3d.h"

#include <string>

namespace vandrel {

constexpr chunkTag object3dTag = "object3d";

/// One name for each texture slot of a mesh.
using textureNamesDef = std::vector<std::string>;

/// With the textures as images.
void write3dObjectChunk(byteWriter& out, const obj3dDef& obj);

/// With the textures by name.
void writeNamed3dObjectChunk(byteWriter& out, const obj3dDef& obj, const textureNamesDef& names);

/// Whether `writeNamed3dObjectChunk` writes the same bytes for both meshes under the same names, found
/// without writing them: what the renderer writes in a frame counts for nothing, and numbers are held bit for
/// bit.
[[nodiscard]] bool storedAlike(const obj3dDef& a, const obj3dDef& b);

/// A mesh that is checked and repaired, or null. Textures stored by name give empty slots.
[[nodiscard]] obj3dPtr read3dObjectChunk(byteReader& payload);

/// A mesh that is checked but not repaired yet: fill its slots by `names`, then call `repairObj3d`.
[[nodiscard]] obj3dPtr readNamed3dObjectChunk(byteReader& payload, textureNamesDef& names);

} // namespace vandrel
