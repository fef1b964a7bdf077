#pragma once

#include "document/animation/skeleton.h"

namespace vandrel {

/// Lets the user set how `bone` may move against its parent. There is no Cancel.
void articulation3dWinOpen(bone3dDef& bone);

} // namespace vandrel
