#pragma once

// What nearly every mode is made of.

#include "base/io/operation_log.h"
#include "editview/edited_items.h"
#include "editview/interaction/feedback.h"
#include "editview/interaction/picking.h"
#include "editview/modes/handlers.h"

namespace vandrel {

/// The object of the newest element, for the modes that need one.
[[nodiscard]] inline editObj3dDef& editedObject(const ed3dDrawDef& view) {
    return *view.document->selection.firstObject();
}

/// The pixels from a press to the right.
[[nodiscard]] inline float pixelsRight(pointDef press, pointDef pointer) {
    return static_cast<float>(pointer.x - press.x);
}

/// A point that a drag moves, with where it was at the press.
struct movedVertexDef {
    int index = 0;
    vector3dDef start;
    float weight = 1;
};

[[nodiscard]] inline std::vector<movedVertexDef> startsOf(std::span<const point3dDef> points,
                                                          std::span<const int> indices) {
    std::vector<movedVertexDef> moved;
    moved.reserve(indices.size());
    for (const int index : indices) {
        moved.push_back({.index = index, .start = points[index].local});
    }
    return moved;
}

} // namespace vandrel
