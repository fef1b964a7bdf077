#pragma once

#include "imgedit/windows/controls.h"

namespace vandrel {

/// Hands every frame that the user asks for to `showFrame`, until the window is closed. The explosion goes on
/// at the next opening.
void explWinOpen(const frameFunc& showFrame);

} // namespace vandrel
