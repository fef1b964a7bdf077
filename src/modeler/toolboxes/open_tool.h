#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Ends the open sub-mode, if any, as its Cancel or End row does, and the one from which that was opened.
/// The caller applies the action code that this leaves.
void endOpenTool(edit3dDef& document);

/// The same before a command that changes objects in place. A path, blob, patch or guide in the making is in
/// nobody's way and has no undo, so it stays.
void endToolThatHoldsMesh(edit3dDef& document);

} // namespace vandrel
