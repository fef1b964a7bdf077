/*
 * Works out where the boxes of a tree go and where their links attach. Labels are measured first,
 * since box sizes depend on them; leaves are then placed from left to right, and each parent is
 * centred over its children.
 */
#include "modeler/windows/tree/tree_layout.h"

#include "base/core/numbers.h"
#include "gui/graphics/draw.h"
#include "platform/utf8.h"

#include <ranges>

namespace vandrel {
namespace {

constexpr int smallestSide = 5;
constexpr int labelPadding = 4;

// Counts characters, not bytes. A label with the lines `ab` and `cde` gives 2 lines and a width of
// 3.
void measureLabel(treeNodeDef& node) {
    node.lineCount = 0;
    node.widestLine = 0;
    for (const auto line : std::views::split(node.label, '\n')) {
        ++node.lineCount;
        node.widestLine = std::max(node.widestLine, countChars(std::string_view(line.begin(), line.end())));
    }
}

/// Lays out the subtree from `x` on and gives the next free x.
int treeDrawCalcLoop(treeDrawDef& tree, treeNodeDef& node, int x, int depth, sizeDef gap) {
    node.centre.y = 2 * lineHeight + depth * gap.height;
    if (node.children.empty()) {
        const graphObjDef box = treeNodeRect(tree, node);
        // Only the leftmost leaf starts at 0, and it gets a gap as its margin.
        const int left = x == 0 ? gap.width : x;
        const int next = left + box.width + gap.width;
        node.centre.x = left + box.width / 2;
        tree.width = std::max(tree.width, next);
        tree.height = std::max(tree.height, box.y + box.height);
        return next;
    }
    int next = x;
    for (const int child : node.children) {
        next = treeDrawCalcLoop(tree, tree.nodes[child], next, depth + 1, gap);
    }
    // Leaves out the gap after the last child: an x of 100 and a next x of 320 with a gap of 20
    // give 200.
    node.centre.x = (x + next - gap.width) / 2;
    return next;
}

} // namespace

int treeDrawCompute(treeDrawDef& tree, int horizontalGap, int verticalGap) {
    std::ranges::for_each(tree.nodes, measureLabel);
    tree.width = 0;
    tree.height = 0;
    return tree.nodes.empty()
               ? 0
               : treeDrawCalcLoop(tree, tree.nodes.front(), 0, 0, {horizontalGap, verticalGap});
}

graphObjDef treeNodeRect(const treeDrawDef& tree, const treeNodeDef& node, pointDef origin) {
    const int smallest = std::max(tree.grid, smallestSide);
    const auto sideAround = [smallest](int text) { return text < smallest ? smallest : text + labelPadding; };
    const int width = sideAround(charWidth * node.widestLine);
    const int height = sideAround(lineHeight * node.lineCount);
    sizeDef half = {width / 2, height / 2};
    if (node.shape == nodeShape::ellipse) {
        // Makes the box a third wider than a plain one: 60 becomes 80. A diamond grows by two
        // thirds both ways, from 60 to 100.
        half.width = 2 * width / 3;
    } else if (node.shape == nodeShape::diamond) {
        half = {5 * width / 6, 5 * height / 6};
    }
    return {.y = origin.y + node.centre.y - half.height,
            .x = origin.x + node.centre.x - half.width,
            .width = 2 * half.width,
            .height = 2 * half.height};
}

pointDef treeNodeLink(const treeDrawDef& tree, const treeNodeDef& node, const treeNodeDef& other,
                      pointDef origin) {
    const graphObjDef box = treeNodeRect(tree, node, origin);
    // Attaches to the bottom edge when the other node's centre is below this box's top, and to the
    // top edge otherwise. A parent thus links from its bottom and a child from its top.
    return {origin.x + node.centre.x, origin.y + other.centre.y > box.y ? box.y + box.height : box.y};
}

} // namespace vandrel
