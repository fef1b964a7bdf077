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

    /// False stops the rendering. May be empty. It runs on the thread that called the tracer: after each
    /// stored pixel when one thread traces; else every hundredth of a second or so, with every row above `y`
    /// stored.
    std::function<bool(const rayTraceSceneDef&)> perPixel;

    int threads = 0; ///< How many threads trace; 0 gives one for each core. The picture is the same.

    // The pixel just stored, or on several threads the first row not yet whole, with `x` 0.
    int x = 0;
    int y = 0;
};

} // namespace vandrel
