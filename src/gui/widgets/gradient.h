#pragma once

#include "base/image/color.h"
#include "gui/toolkit/graph_obj.h"

namespace vandrel {

/// A rectangle whose colour runs from `first`, at its top or left, to just short of `second`.
struct ditherRgbDef {
    graphObjDef head;
    rgbValue first = 0;
    rgbValue second = 0;
    bool horizontal = false;
};

void ditherRgbDraw(ditherRgbDef& gradient);

template <>
inline constexpr objectKindDef<ditherRgbDef> objectKind<ditherRgbDef> = {ditherRgbDraw};

} // namespace vandrel
