#pragma once

#include "generators/plant/lsystem.h"
#include "geometry/builders/build_fault.h"

namespace vandrel {

/// The plant: an open prism of `resolution` sides for each segment, then a copy of each leaf. Null, with why
/// in `fault` (or null), when the final string is empty or `resolution` is below 1 (no faces), or the string
/// is too long or the mesh would be too large (too large). Reseeds `vdRand`, so that one record always gives
/// one plant.
[[nodiscard]] obj3dPtr lsystemBuild(const lsystemDef& lsystem, int resolution, buildFault* fault = nullptr);

} // namespace vandrel
