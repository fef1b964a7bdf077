#pragma once

#include "formats/model_export.h"

namespace vandrel {

/// The first mesh, the lights and the camera as a POV-Ray scene. False without a mesh.
[[nodiscard]] bool writePovFile(const std::string& path, const exportSceneDef& scene,
                                fileReasonDef* why = nullptr);

} // namespace vandrel
