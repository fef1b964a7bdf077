#pragma once

// The draw types that go through the scan-line renderer. It centres its picture whatever the scroll bars say.

#include "editview/view.h"

namespace vandrel {

/// "flat shaded" and "textured": always in perspective, and without zoom.
void drawShadedScene(ed3dDrawDef& view);

/// "wire hidden": faces filled in the colours of the selection and outlined.
void drawHiddenLineScene(ed3dDrawDef& view);

} // namespace vandrel
