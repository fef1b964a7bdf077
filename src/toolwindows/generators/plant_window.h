#pragma once

#include "document/model/document.h"
#include "generators/plant/lsystem.h"

namespace vandrel {

/// Lets the user grow a copy of `initial`, or the default plant. None after Cancel, and when the preview
/// shows no plant.
[[nodiscard]] std::optional<lsystemDef> plantWinOpen(edit3dDef& document,
                                                     const lsystemDef* initial = nullptr);

} // namespace vandrel
