#pragma once

#include "formats/model_export.h"

namespace vandrel {

/// All meshes as a Wavefront OBJ file with z negated, and beside it its material library and a TGA image
/// for each textured material.
[[nodiscard]] bool saveWObj3dObjects(const std::string& path, const exportSceneDef& scene,
                                     fileReasonDef* why = nullptr);

} // namespace vandrel
