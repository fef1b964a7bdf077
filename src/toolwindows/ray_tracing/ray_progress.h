#pragma once

#include "render3d/raytrace/ray_scene.h"

namespace vandrel {

/// Traces `scene`, which must have an output raster, in a window that shows the rows as they finish and lets
/// the user stop. Meanwhile the other windows are redrawn but take no input.
void rayTracingWithProgress(rayTraceSceneDef& scene);

} // namespace vandrel
