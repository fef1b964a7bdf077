#pragma once

#include "render3d/math/vector.h"

namespace vandrel {

/// A point light. The scan-line renderer uses only its intensity; the ray tracer also its colour.
struct light3dDef {
    point3dDef position; ///< The world position is in the local slot.
    float intensity = 1;
    int r = 255;
    int g = 255;
    int b = 255;
};

} // namespace vandrel
