#pragma once

#include "editview/view.h"

namespace vandrel {

/// The bones of the animated object: posed in the keyframe tools, else at rest and with their handles.
void drawSkeleton(const ed3dDrawDef& view);

} // namespace vandrel
