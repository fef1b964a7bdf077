#pragma once

#include "base/image/raster.h"
#include "render3d/mesh/obj3d.h"
#include "render3d/scene/camera.h"
#include "render3d/scene/light.h"

#include <functional>

namespace vandrel {

enum class backgroundKind { fixedColor = 0, raster = 1 };

/// What the ray tracer renders, and into what. All geometry is read from the local slots.
struct rayTraceSceneDef {
    std::vector<const obj3dDef*> objects; ///< Borrowed. Of two faces at the same distance the earlier shows.
    std::vector<light3dDef> lights;
    camera3dDef camera;
    float focal = 2; ///< From the eye to the image plane, in units of the shorter image side.
    backgroundKind backgroundMode = backgroundKind::fixedColor;
    rgbValue backgroundColor = 0;
    rasterPtr backgroundRaster; ///< Stretched behind the image; black in reflections.
    int maxDepth = 5;           ///< Levels of reflection.
    rasterPtr output;

    /// Called after each stored pixel; false stops the rendering. May be empty.
    std::function<bool(const rayTraceSceneDef&)> perPixel;

    // The pixel being rendered.
    int x = 0;
    int y = 0;
};

} // namespace vandrel
