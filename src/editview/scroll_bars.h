#pragma once

#include "editview/view.h"

namespace vandrel {

/// One of the view's two bars, made for the moment from its scroll position.
[[nodiscard]] inline scrollObjDef scrollBarOf(const ed3dDrawDef& view, orientation direction) {
    graphObjDef head = view.head;
    head.width -= scrollBarThickness;
    head.height -= scrollBarThickness;
    if (direction == orientation::vertical) {
        head.x += std::exchange(head.width, scrollBarThickness);
        return {.head = head, .direction = direction, .position = view.verticalScroll};
    }
    head.y += std::exchange(head.height, scrollBarThickness);
    return {.head = head, .direction = direction, .position = view.horizontalScroll};
}

} // namespace vandrel
