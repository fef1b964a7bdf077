#pragma once

#include "gui/graphics/draw.h"

#include <optional>

namespace vandrel {

struct enlargementDef {
    sizeDef size;
    int anchor = 0; ///< One of 3 x 3 places, row by row from the top left.
};

/// Asks for a new size and for the place of the old picture in it. A side below 1 stays as it is in `size`.
/// None after Cancel. Ok keeps the window open while the larger of the two sizes is refused.
[[nodiscard]] std::optional<enlargementDef> openPosWindow(sizeDef size);

} // namespace vandrel
