#pragma once

#include "formats/model_export.h"

namespace vandrel {

/// All meshes as a VRML 2.0 world, scaled by 1/100 and with z negated. Textures are named, not written.
[[nodiscard]] bool saveVrml3dObjects(const std::string& path, const exportSceneDef& scene,
                                     fileReasonDef* why = nullptr);

} // namespace vandrel
