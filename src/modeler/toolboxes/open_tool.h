#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Ends an open path, pick, blob, patch, drawing on a face or pose as its Cancel or End row does, and the
/// tool from which that was opened. The caller applies the action code that this leaves.
void endOpenTool(edit3dDef& document);

} // namespace vandrel
