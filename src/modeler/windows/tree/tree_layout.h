#pragma once

#include "base/draw/polygon.h"
#include "base/image/color.h"
#include "gui/toolkit/graph_obj.h"

#include <string>
#include <vector>

namespace vandrel {

enum class nodeShape { text, ellipse, rectangle, diamond, button };

struct treeNodeDef {
    std::string label; ///< With "\n" between its lines.
    nodeShape shape = nodeShape::rectangle;
    colorIndex fillColor = colors::white;
    colorIndex textColor = colors::black;
    bool selected = false;
    std::vector<int> children;

    // Set by `treeDrawCompute`.
    pointDef centre;
    int lineCount = 0;
    int widestLine = 0; ///< In characters.
};

/// A link from a parent to a child.
struct treeVertexDef {
    int from = 0;
    int to = 0;
    std::string label;
    bool arrow = false;
    colorIndex color = colors::black;
    bool selected = false;
};

struct treeDrawDef {
    std::vector<treeNodeDef> nodes; ///< The root comes first.
    std::vector<treeVertexDef> links;
    int grid = 0; ///< Also the smallest side of a node. Above 1 it is drawn, and moves snap to it.
    pointDef scroll;
    callbackFunc<int> buttonClicked; ///< Gets the index of the node.

    // Set by `treeDrawCompute`.
    int width = 0;
    int height = 0;
};

/// Packs the leaves from left to right and centres each parent over its subtree. Gives the right end.
int treeDrawCompute(treeDrawDef& tree, int horizontalGap, int verticalGap);

/// The node's box, with the layout's corner at `origin`.
[[nodiscard]] graphObjDef treeNodeRect(const treeDrawDef& tree, const treeNodeDef& node,
                                       pointDef origin = {});

/// Where a link to `other` meets `node`.
[[nodiscard]] pointDef treeNodeLink(const treeDrawDef& tree, const treeNodeDef& node,
                                    const treeNodeDef& other, pointDef origin);

} // namespace vandrel
