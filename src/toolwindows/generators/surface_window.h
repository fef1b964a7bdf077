#pragma once

#include "generators/surface/equation3d.h"

namespace vandrel {

/// Asks for a surface z = f(x, y), starting from `initial` or else from what was typed last time. Ok takes
/// only ranges whose six fields are numbers; the expression is not checked. None after Cancel.
[[nodiscard]] std::optional<equation3dDef> surfaceEquationWinOpen(const equation3dDef* initial = nullptr);

} // namespace vandrel
