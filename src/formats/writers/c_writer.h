#pragma once

#include "formats/model_export.h"

namespace vandrel {

/// The first mesh as initialised records of share/3d.h, with its name as the prefix of every identifier.
/// False without a mesh.
[[nodiscard]] bool save3dObjectInC(const std::string& path, const exportSceneDef& scene,
                                   fileReasonDef* why = nullptr);

} // namespace vandrel
