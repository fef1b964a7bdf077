#pragma once

#include "formats/model_export.h"

namespace vandrel {

/// All meshes as 3DFACE entities, each on a layer of its name.
[[nodiscard]] bool saveDxf3dObjects(const std::string& path, const exportSceneDef& scene,
                                    fileReasonDef* why = nullptr);

} // namespace vandrel
