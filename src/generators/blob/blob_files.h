#pragma once

#include "base/io/chunk.h"
#include "generators/blob/blob.h"

namespace vandrel {

constexpr chunkTag blob3dTag = "blob3d  ";

void write3dBlobChunk(byteWriter& out, const blobDef& blob);
[[nodiscard]] std::optional<blobDef> read3dBlobChunk(byteReader& payload);

/// Reads a ".blb" text: the threshold, then one sphere a line as "x y z strength radius"; ";" starts a
/// comment line. None when the file cannot be read or has no threshold other than 0.
[[nodiscard]] std::optional<blobDef> readBlobFile(const std::string& path, fileReasonDef* why = nullptr);

} // namespace vandrel
