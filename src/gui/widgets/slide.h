#pragma once

#include "base/image/color.h"
#include "gui/toolkit/graph_obj.h"

namespace vandrel {

/// A progress bar with its percentage.
struct slideDef {
    graphObjDef head;
    int value = 0; ///< In thousandths.
    colorIndex emptyColor = colors::lightGrey;
    colorIndex fillColor = colors::blue;
};

void slideDraw(slideDef& slide);

template <>
inline constexpr objectKindDef<slideDef> objectKind<slideDef> = {slideDraw};

} // namespace vandrel
