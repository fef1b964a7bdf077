#pragma once

#include "document/model/document.h"
#include "generators/plant/lsystem.h"

namespace vandrel {

/// Edits the measures and the material of the branches in place. There is no Cancel.
void brancheWinOpen(edit3dDef& document, lsystemDef& lsystem);

} // namespace vandrel
