#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Edits the material of the selected objects or faces, in the window that suits the first of those faces.
/// The caller records the undo step.
void materialWinOpen(edit3dDef& document);

} // namespace vandrel
