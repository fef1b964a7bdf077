#pragma once

#include "imgedit/windows/controls.h"

namespace vandrel {

/// Hands every frame that the user asks for to `showFrame`, until the window is closed. The fire burns on at
/// the next opening.
void fireWinOpen(const frameFunc& showFrame);

} // namespace vandrel
