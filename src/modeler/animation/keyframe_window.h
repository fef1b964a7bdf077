#pragma once

#include "document/animation/keyframe.h"

namespace vandrel {

/// The "Keyframe" window: a slider for each free value of each joint. The animated object follows at once.
void animValuesWinOpen(keyframeDef& keyframe);

} // namespace vandrel
