#pragma once

#include "gui/toolkit/graph_obj.h"

namespace vandrel {

/// Scroll positions are thousandths, from 0 at the top or left.
constexpr int scrollRange = 1000;
constexpr int centredScroll = scrollRange / 2;
constexpr int scrollBarThickness = 15;

enum class orientation { vertical, horizontal };

/// Calls back at every step of a drag and on every release, whether or not the position changed.
struct scrollObjDef {
    graphObjDef head;
    orientation direction = orientation::vertical;
    int position = 0;
    callbackFunc<> callback;
};

void scrollDraw(scrollObjDef& bar);
loopAction scrollEvent(scrollObjDef& bar, const eventDef& event);

template <>
inline constexpr objectKindDef<scrollObjDef> objectKind<scrollObjDef> = {scrollDraw, scrollEvent};

/// The vertical bar inside the right edge of a framed object.
[[nodiscard]] scrollObjDef innerScrollBar(const graphObjDef& frame, int position);

} // namespace vandrel
