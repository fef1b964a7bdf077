#pragma once

#include "toolwindows/shape/scrolled_plane.h"

#include <optional>

namespace vandrel {

struct curveDisplayDef {
    planeViewDef view;
    float gridStep = 5; ///< In units; no grid unless it is above 0.
    bool smooth = true; ///< Whether the points are joined by a spline rather than by straight lines.
};

/// The GUI object in which a brush profile of at least two points is shaped. The primary button drags a
/// point, though never the first one sideways; the other button deletes an inner point, or else adds one.
struct curveEditDef {
    graphObjDef head;
    polygon2dDef curve;
    curveDisplayDef display;
    std::optional<int> dragged;
};

void curveEditDraw(curveEditDef& editor);
loopAction curveEditEvent(curveEditDef& editor, const eventDef& event);

template <>
inline constexpr objectKindDef<curveEditDef> objectKind<curveEditDef> = {curveEditDraw, curveEditEvent};

} // namespace vandrel
