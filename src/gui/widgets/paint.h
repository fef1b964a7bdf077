#pragma once

// Drawing steps that many widgets share. All draw into the current window.

#include "base/image/raster.h"
#include "gui/graphics/draw.h"
#include "gui/toolkit/graph_obj.h"

#include <string_view>

namespace vandrel {

constexpr colorIndex faceColor = colors::lightGrey;

constexpr int textHeight = stringSize("").height;

[[nodiscard]] constexpr int textWidth(std::string_view text) {
    return stringSize(text).width;
}

/// The narrowest window whose title bar shows `title` whole beside the bar's buttons.
[[nodiscard]] constexpr int titledWidth(std::string_view title) {
    constexpr int titleBarButtons = 100;
    return textWidth(title) + titleBarButtons;
}

/// The bottom line of a text that is centred between the top and bottom of `box`.
[[nodiscard]] constexpr int middleBaseline(const graphObjDef& box) {
    return box.y + (textHeight + box.height) / 2;
}

/// `box` moved inward by `margin` on every side.
[[nodiscard]] graphObjDef inset(graphObjDef box, int margin);

/// Like the frames, these take in the right and bottom edge of `box`.
void fillBox(const graphObjDef& box, colorIndex color);
void outlineBox(const graphObjDef& box, colorIndex color);
void clipToBox(const graphObjDef& box);
void endClip();

void raisedFrame(const graphObjDef& box);
void sunkenFrame(const graphObjDef& box);

void putBlackText(std::string_view text, int x, int baseline);

/// Does nothing for an empty raster.
void drawRaster(const rasterDef& raster, int x, int y);

} // namespace vandrel
