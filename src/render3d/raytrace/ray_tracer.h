#pragma once

#include "render3d/raytrace/ray_hit.h"
#include "render3d/raytrace/ray_scene.h"

namespace vandrel {

/// Renders `scene.output` row by row from the top, with hard shadows and mirror reflections, on
/// `scene.threads` threads. When `scene.perPixel` stops it, the pixels not yet stored keep their values.
void rayTracing(rayTraceSceneDef& scene);

/// The same with another way to search the meshes.
void rayTracing(rayTraceSceneDef& scene, const hitFinder& finder);

} // namespace vandrel
