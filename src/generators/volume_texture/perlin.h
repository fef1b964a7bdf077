#pragma once

#include "render3d/math/vector.h"

#include <cstdint>

namespace vandrel {

/// Fills the noise tables from `seed`, which also reseeds `vdRand`. Unless this is called, the first use of
/// the noise does it with the clock.
void perlinInit(std::uint32_t seed);

/// Gradient noise in about -1..1: 0 at whole coordinates, and repeating every 256 units.
[[nodiscard]] float perlinNoise3(vector3dDef point);

/// The sum of |noise(f point)| / f for f = `frequency`, `frequency` / 2, ... down to 1. A frequency that is
/// not finite gives 0.
[[nodiscard]] float perlinTurbulence(vector3dDef point, float frequency);

} // namespace vandrel
