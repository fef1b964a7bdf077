#pragma once

#include "base/image/color_ramp.h"
#include "gui/icons/icon_painter.h"
#include "gui/widgets/button.h"
#include "gui/widgets/input.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/scroll_bar.h"
#include "gui/widgets/tool_group.h"
#include "imgedit/windows/controls.h"

namespace vandrel {

// Shorthands for the objects that the tool windows are laid out with.

constexpr int fieldWidth = 100;
constexpr int toolSide = 33;

[[nodiscard]] buttonObjDef pushButton(const graphObjDef& head, std::string label,
                                      callbackFunc<> callback = {});

/// An input line whose prompt stands `rise` pixels higher.
[[nodiscard]] inputObjDef underPrompt(std::string prompt, inputObjDef line, int rise = 20);

[[nodiscard]] scrollObjDef horizontalBar(int x, int y, int width, int position, callbackFunc<> callback);

[[nodiscard]] toolGrpItemDef iconTool(const iconDef& icon, callbackFunc<> callback = {});

/// The 256 colours of `table` side by side, 20 pixels high.
[[nodiscard]] rasterDef colorStrip(const colorTableDef& table);

template <graphObject Object>
[[nodiscard]] Object following(int resizeFlags, Object object) {
    object.head.resizeFlags = resizeFlags;
    return object;
}

} // namespace vandrel
