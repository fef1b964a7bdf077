#pragma once

// Why a generator's object was not built, in words for the user, from the fault that its builder named.
// Each gives words only to the causes that its own builder names: a fault that no builder named, or one of
// another builder's, has none, and the refusal then says only that nothing was built.

#include "generators/blob/blob.h"
#include "generators/terrain/heightfield.h"
#include "geometry/builders/build_fault.h"

#include <string>

namespace vandrel {

[[nodiscard]] std::string terrainRefusal(buildFault fault, const heightfieldDef& field);

/// The plant window gives only a plant that it has grown, on a few sides: what is too large here is its mesh
/// on as many sides as the curve resolution.
[[nodiscard]] std::string plantRefusal(buildFault fault, int curveResolution);

[[nodiscard]] std::string blobRefusal(buildFault fault, const blobDef& blob, float gridStep);

} // namespace vandrel
