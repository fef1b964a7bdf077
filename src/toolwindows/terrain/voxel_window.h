#pragma once

#include "generators/terrain/heightfield.h"

namespace vandrel {

/// Lets the user fly over `field`, which needs a texture of one texel for each sample.
void voxelWinOpen(const heightfieldDef& field);

} // namespace vandrel
