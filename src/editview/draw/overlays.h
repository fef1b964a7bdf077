#pragma once

// The marks that are drawn over the objects. Which of them appear follows the action code.

#include "editview/view.h"

namespace vandrel {

/// Paths, lights, camera, object centres, the extent of the selection, and the points drawn on a face. The
/// shaded draw types go without these.
void drawSceneOverlays(const ed3dDrawDef& view);

/// Skeleton, patch, origin, ghost, lattice, mirror plane, blob and the tripod of the axes.
void drawToolOverlays(const ed3dDrawDef& view);

} // namespace vandrel
