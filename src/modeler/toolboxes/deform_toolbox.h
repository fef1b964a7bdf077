#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Gives the objects in the lattice their shape back, and selects them.
void deformCancelCallback(edit3dDef& document);

} // namespace vandrel
