#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Opens the patch tool on `patch`, showing both its surface and its net.
void startPatchTool(edit3dDef& document, patch3dObjPtr patch);

/// Drops the patch being edited.
void bezierPatchCancelCallback(edit3dDef& document);

} // namespace vandrel
