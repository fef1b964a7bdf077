#pragma once

#include "render3d/raytrace/ray_scene.h"

namespace vandrel {

/// Asks for the image size, focal length, depth and background, enters them in `scene` and gives it a black
/// output raster. False, with the scene unchanged, on Cancel.
[[nodiscard]] bool rayWinOpen(rayTraceSceneDef& scene);

} // namespace vandrel
