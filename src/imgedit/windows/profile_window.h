#pragma once

#include "base/draw/polygon.h"

namespace vandrel {

/// Lets the user shape the profile of a deformation. None after Cancel; the curve is kept either way.
[[nodiscard]] std::optional<polygonDef> profilWinOpen();

} // namespace vandrel
