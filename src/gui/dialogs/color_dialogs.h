#pragma once

// The modal colour dialogs. Each gives its argument back after Cancel.

#include "base/image/color.h"

namespace vandrel {

/// Ten colour buttons and a bar for each channel.
[[nodiscard]] rgbValue askRgb(rgbValue start);

/// The same dialog for a colour of the cube.
[[nodiscard]] colorIndex askColor(colorIndex start);

/// A strip of all cube colours and a bar for each channel.
[[nodiscard]] rgbValue colorSelectWinOpen(rgbValue start);

} // namespace vandrel
