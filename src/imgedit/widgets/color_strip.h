#pragma once

#include "base/image/color.h"
#include "gui/toolkit/graph_obj.h"

namespace vandrel {

/// The colours of the cube in 36 columns of 6. Every event over a cell picks its colour.
struct colorStripDef {
    graphObjDef head;
    callbackFunc<rgbValue> picked;
};

[[nodiscard]] colorStripDef colorStripAt(int x, int y, callbackFunc<rgbValue> picked);

void drawColorArea(colorStripDef& strip);
loopAction eventColorArea(colorStripDef& strip, const eventDef& event);

template <>
inline constexpr objectKindDef<colorStripDef> objectKind<colorStripDef> = {drawColorArea, eventColorArea};

} // namespace vandrel
