#pragma once

#include "base/io/file_reason.h"
#include "render3d/mesh/obj3d.h"

#include <string>

namespace vandrel {

/// Writes the ".3dt" listing: the corners, normals, plane and edges of every face, as text for people.
[[nodiscard]] bool writeAsciiFaces3d(const std::string& path, const obj3dDef& obj,
                                     fileReasonDef* why = nullptr);

} // namespace vandrel
