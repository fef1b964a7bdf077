#pragma once

#include "modeler/windows/tree/tree_layout.h"

namespace vandrel {

/// Draws the nodes, over them the links, and over those the links' labels, with the layout's corner at
/// `origin` of the current window.
void paintTree(const treeDrawDef& tree, pointDef origin);

} // namespace vandrel
