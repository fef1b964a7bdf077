/*
 * Copies a construction record into a flat list of nodes and links by recursion, each parent
 * before its children.
 */
#include "modeler/windows/tree/construction_tree.h"

namespace vandrel {
namespace {

void addSubtree(treeDrawDef& tree, const csg3dDef& record) {
    const int parent = countOf(tree.nodes);
    tree.nodes.push_back({.label = record.name});
    for (const csg3dDef& member : record.children) {
        const int child = countOf(tree.nodes);
        // Goes through the index, because a reference to the parent might not survive the growth
        // of `nodes`.
        tree.nodes[parent].children.push_back(child);
        tree.links.push_back({.from = parent, .to = child});
        addSubtree(tree, member);
    }
}

} // namespace

treeDrawDef csg3dToTreeDraw(const csg3dDef& record) {
    treeDrawDef tree = {.grid = 10};
    addSubtree(tree, record);
    return tree;
}

} // namespace vandrel
