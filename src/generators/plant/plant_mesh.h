#pragma once

#include "generators/plant/lsystem.h"

namespace vandrel {

/// The plant: an open prism of `resolution` sides for each segment, then a copy of each leaf. Null when the
/// final string is empty or too long, the mesh would be too large, or `resolution` is below 1. Reseeds
/// `vdRand`, so that one record always gives one plant.
[[nodiscard]] obj3dPtr lsystemBuild(const lsystemDef& lsystem, int resolution);

} // namespace vandrel
