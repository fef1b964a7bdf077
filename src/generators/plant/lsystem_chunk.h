#pragma once

#include "base/io/chunk.h"
#include "generators/plant/lsystem.h"

namespace vandrel {

constexpr chunkTag lsystemTag = "lsyseme ";

/// The branch texture and the leaves' textures are stored inline.
void writeLsystemChunk(byteWriter& out, const lsystemDef& lsystem);
[[nodiscard]] std::optional<lsystemDef> readLsystemChunk(byteReader& payload);

} // namespace vandrel
