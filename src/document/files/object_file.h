#pragma once

#include "base/io/byte_reader.h"
#include "base/io/file_reason.h"
#include "render3d/mesh/obj3d.h"

#include <string>

namespace vandrel {

/// Writes a ".3do" file: the mesh with its textures as images. False leaves the old file intact and gives the
/// reason in `why`.
[[nodiscard]] bool save3dObject(const std::string& path, const obj3dDef& mesh, fileReasonDef* why = nullptr);

/// Reads that form and the three older sequential ones. Null, with the reason in `why`, for anything else or
/// a damaged file.
[[nodiscard]] obj3dPtr load3dObject(const std::string& path, fileReasonDef* why = nullptr);
[[nodiscard]] obj3dPtr decode3dObject(byteSpan bytes, fileReasonDef* why = nullptr);

} // namespace vandrel
