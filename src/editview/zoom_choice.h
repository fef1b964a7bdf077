#pragma once

// A combo that offers some zoom factors, then the one last typed, then "Other...".

#include "gui/widgets/combo.h"

#include <span>

namespace vandrel {

/// Fills the combo's texts if it has none, and selects `zoom`. Draws nothing.
void showZoomChoice(comboObjDef& combo, std::span<const float> presets, float zoom);

/// For the combo's callback: the factor selected. "Other..." asks for one, and anything but a positive
/// number gives 1.
[[nodiscard]] float takeZoomChoice(comboObjDef& combo, std::span<const float> presets);

} // namespace vandrel
