#pragma once

#include "base/io/byte_reader.h"
#include "render3d/mesh/obj3d.h"

#include <string>

namespace vandrel {

/// Writes a ".3do" file: the mesh with its textures as images. False leaves the old file intact.
[[nodiscard]] bool save3dObject(const std::string& path, const obj3dDef& mesh);

/// Reads that form and the three older sequential ones. Null for anything else, or a damaged file.
[[nodiscard]] obj3dPtr load3dObject(const std::string& path);
[[nodiscard]] obj3dPtr decode3dObject(byteSpan bytes);

} // namespace vandrel
