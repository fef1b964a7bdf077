#pragma once

// The ways to place a view's own camera. None of them redraws, and each keeps the old matrix where the new
// one would have no viewing or up direction.

#include "editview/view.h"

namespace vandrel {

/// Looks at the selected objects, face or vertex; without a selection, from the document's camera.
void ed3dDrawResetMatrix(ed3dDrawDef& view);

/// Looks at the origin along world axis 0, 1 or 2.
void lookAlongAxis(ed3dDrawDef& view, int axis);

/// Looks from the document's camera, with world y pointing up.
void lookFromCamera(ed3dDrawDef& view);

/// The rows of a view matrix.
enum class viewAxis { right, up, forward };

/// Turns the world before the viewer about a line through `centre`.
void turnView(ed3dDrawDef& view, viewAxis axis, int degrees, vector3dDef centre);

} // namespace vandrel
