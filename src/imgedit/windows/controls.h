#pragma once

// What the editor's windows have in common.

#include "base/draw/polygon.h"
#include "base/image/color_ramp.h"
#include "gui/widgets/button.h"
#include "gui/widgets/input.h"
#include "gui/widgets/labels.h"

namespace vandrel {

/// Takes a frame of an animated generator; null when there is none.
using frameFunc = std::function<void(rasterPtr)>;

/// The head of a button of the usual height.
[[nodiscard]] constexpr graphObjDef buttonPlace(int x, int y, int width = 70) {
    return {.y = y, .x = x, .width = width, .height = buttonHeight};
}

/// An input line `gap` pixels below the top of its prompt, which is at (x, y).
[[nodiscard]] inputObjDef fieldUnder(std::string label, int x, int y, int gap, int width,
                                     std::string_view text = {});

[[nodiscard]] inputObjDef displayOnly(inputObjDef line);

[[nodiscard]] constexpr int positiveOr(int value, int fallback) {
    return value > 0 ? value : fallback;
}

/// The 256 colours of `table` side by side.
[[nodiscard]] rasterDef colorStrip(const colorTableDef& table, int height = 20);

/// A colour ramp from black to white, its preview of 256 x 30 pixels, and the button that edits it.
struct rampChooserDef {
    rampChooserDef(pointDef previewCorner, pointDef buttonCorner);
    rampChooserDef(const rampChooserDef&) = delete;
    rampChooserDef& operator=(const rampChooserDef&) = delete;

    paletteObjDef ramp;
    imageObjDef preview;
    buttonObjDef edit;
};

} // namespace vandrel
