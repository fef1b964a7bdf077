#pragma once

#include "base/image/raster.h"
#include "gui/graphics/draw.h"

#include <algorithm>

namespace vandrel {

/// How much of `raster` a window can show that needs `surround` for its other objects.
[[nodiscard]] inline sizeDef fitToScreen(const rasterDef& raster, sizeDef surround) {
    // For the frame of the window and the panels of the desktop.
    constexpr sizeDef desktopMargin = {20, 100};
    return {std::min(raster.width, std::max(screenWidth() - desktopMargin.width - surround.width, 1)),
            std::min(raster.height, std::max(screenHeight() - desktopMargin.height - surround.height, 1))};
}

} // namespace vandrel
