#pragma once

#include "gui/graphics/draw.h"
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

/// Half the side of the square by which a point is shown and picked.
constexpr int markReach = 2;

[[nodiscard]] buttonObjDef pushButton(const graphObjDef& head, std::string label,
                                      callbackFunc<> callback = {});

/// An input line whose prompt stands `rise` pixels higher.
[[nodiscard]] inputObjDef underPrompt(std::string prompt, inputObjDef line, int rise = 20);

[[nodiscard]] scrollObjDef horizontalBar(int x, int y, int width, int position, callbackFunc<> callback);

[[nodiscard]] toolGrpItemDef iconTool(const iconDef& icon, callbackFunc<> callback = {});

/// Clips to `box`, edges included.
[[nodiscard]] clipScope clippedTo(const graphObjDef& box);

/// Whether `pointer` is within `markReach` of `mark` on both axes.
[[nodiscard]] bool isOnMark(pointDef pointer, pointDef mark);

/// A bar along the bottom and one along the right of `frame`, inside it.
void drawScrollBars(const graphObjDef& frame, pointDef scroll);

/// Hands `event` to the one of those bars that it lies in. False when it lies in neither.
[[nodiscard]] bool offerToScrollBars(const graphObjDef& frame, pointDef& scroll, const eventDef& event);

template <graphObject Object>
[[nodiscard]] Object following(int resizeFlags, Object object) {
    object.head.resizeFlags = resizeFlags;
    return object;
}

} // namespace vandrel
