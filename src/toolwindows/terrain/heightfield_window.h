#pragma once

#include "generators/terrain/heightfield.h"

#include <functional>

namespace vandrel {

/// Whether the caller made its object of the terrain that Ok gives. Where it did not, it has told the user
/// why, and the window stays open as the user left it.
using takeTerrainFunc = std::function<bool(const heightfieldDef&)>;

/// Lets the user make a terrain, from nothing or from a copy of `initial` (or null), until `take` takes it
/// or the user leaves with Cancel. What `take` is given has its texture and its sea.
void heightfieldWinOpen(const heightfieldDef* initial, const takeTerrainFunc& take);

} // namespace vandrel
