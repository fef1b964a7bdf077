#pragma once

#include "document/model/construction.h"
#include "modeler/windows/tree/tree_layout.h"

namespace vandrel {

/// A named box for the record and for each of its descendants, depth first. Not laid out yet.
[[nodiscard]] treeDrawDef csg3dToTreeDraw(const csg3dDef& record);

} // namespace vandrel
