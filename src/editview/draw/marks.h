#pragma once

// Lines and markers at world points, in the current colour. What lies behind the eye is left out.

#include "editview/projection.h"
#include "gui/graphics/draw.h"

namespace vandrel {

constexpr int boxHalfSize = 2;
constexpr int starHalfSize = 4;

/// The colour of what is being edited, and of its selected parts.
[[nodiscard]] constexpr colorIndex handleColor(bool selected) {
    return selected ? colors::green : colors::yellow;
}

void markBox(const viewProjection& projection, vector3dDef point);
void markStar(const viewProjection& projection, vector3dDef point);
void markLetter(const viewProjection& projection, vector3dDef point, char letter);
void markCircle(const viewProjection& projection, vector3dDef centre, int pixelRadius);
void markLine(const viewProjection& projection, vector3dDef from, vector3dDef to);
void markOutline(const viewProjection& projection, const obj3dDef& mesh, const face3dDef& face);

/// A line that a second call takes away again.
void invertLine(const viewProjection& projection, vector3dDef from, vector3dDef to);

} // namespace vandrel
