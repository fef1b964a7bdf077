#pragma once

#include "base/draw/polygon.h"
#include "gui/toolkit/graph_obj.h"

#include <vector>

namespace vandrel {

/// What a release does.
enum class splineEditMode { move, insert, remove };

struct pointFreedomDef {
    bool alongX = true;
    bool alongY = true;
};

/// Edits a chain of cubic Bezier segments. Positions count from a corner 3 pixels inside the object's.
struct splineEditDef {
    graphObjDef head;
    int steps = 8; ///< The straight pieces of a segment.

    /// Every third point lies on the curve, and the two between are its handles.
    std::vector<pointDef> points = {{3, 50}, {100, 50}, {100, 150}, {3, 150}};
    std::optional<int> selected; ///< The point being dragged.
    bool show = true;            ///< Whether points and handle lines are drawn.
    splineEditMode mode = splineEditMode::move;
    pointFreedomDef firstFreedom;
    pointFreedomDef lastFreedom;
    int gridStep = 0; ///< 0 for no grid.

    [[nodiscard]] int nbSegment() const { return countOf(points) / 3; }
};

/// The curve as `nbSegment() * steps + 1` points.
[[nodiscard]] polygonDef splineEditPolygon(const splineEditDef& edit);

/// Splits the curve where it comes nearest to `place`.
void splineEditAdd(splineEditDef& edit, pointDef place);

/// Removes the point at `place` with its handles, when it joins two segments.
void splineEditDel(splineEditDef& edit, pointDef place);

void splineEditDraw(splineEditDef& edit);
loopAction splineEditEvent(splineEditDef& edit, const eventDef& event);

template <>
inline constexpr objectKindDef<splineEditDef> objectKind<splineEditDef> = {splineEditDraw, splineEditEvent};

} // namespace vandrel
