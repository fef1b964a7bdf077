#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Merges the coplanar faces of the selected objects.
void simplify3dObjCallback(edit3dDef& document);

} // namespace vandrel
