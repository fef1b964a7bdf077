/*
 * Declares the tag and the pair of functions that store a heightfield as a chunk.
 */
#pragma once

#include "base/io/chunk.h"
#include "generators/terrain/heightfield.h"

namespace vandrel {

constexpr chunkTag heightfieldTag = "highfild";

void writeHeightfieldChunk(byteWriter& out, const heightfieldDef& field);
[[nodiscard]] std::optional<heightfieldDef> readHeightfieldChunk(byteReader& payload);

} // namespace vandrel
