#pragma once

#include "modeler/windows/tree/tree_layout.h"

#include <optional>

namespace vandrel {

struct grabbedNodeDef {
    int node = 0;
    pointDef grabbedAt;
    std::optional<pointDef> feedbackAt; ///< Where the node's outline is on the screen.
};

/// A GUI object that scrolls over a tree. The other mouse button moves a node.
struct treeViewDef {
    graphObjDef head;
    treeDrawDef* tree = nullptr; ///< Borrowed, and laid out.
    std::optional<grabbedNodeDef> grab;
};

void treeDrawDraw(treeViewDef& view);
loopAction treeDrawEvent(treeViewDef& view, const eventDef& event);

template <>
inline constexpr objectKindDef<treeViewDef> objectKind<treeViewDef> = {treeDrawDraw, treeDrawEvent};

/// Lays the tree out and shows it. The nodes stay where the user moves them.
void treeWinOpen(treeDrawDef& tree);

} // namespace vandrel
