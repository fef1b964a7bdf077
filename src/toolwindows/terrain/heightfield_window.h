#pragma once

#include "generators/terrain/heightfield.h"

namespace vandrel {

/// Lets the user make a terrain, from nothing or from a copy of `initial`. The result has its texture and
/// its sea. None after Cancel, and when there is no heightfield at Ok.
[[nodiscard]] std::optional<heightfieldDef> heightfieldWinOpen(const heightfieldDef* initial = nullptr);

} // namespace vandrel
