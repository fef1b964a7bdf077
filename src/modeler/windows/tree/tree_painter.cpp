/*
 * Paints a laid-out tree into the current window without changing it. Each node is drawn by its
 * shape, from the box and centre that the layout set, shifted by `origin`. Each link's path is
 * worked out from its two end nodes, so the layout must have run first and the links' indices must
 * name existing nodes.
 */
#include "modeler/windows/tree/tree_painter.h"

#include "base/core/numbers.h"
#include "gui/widgets/button.h"
#include "gui/widgets/paint.h"

#include <cmath>
#include <ranges>

namespace vandrel {
namespace {

constexpr colorIndex selectedColor = colors::red;
constexpr int arrowLength = 10;

void drawLine(pointDef from, pointDef to) {
    putLine(from.x, from.y, to.x, to.y);
}

// Starts `lineCount` lines above the bottom and steps down before each line, so the last one
// stands on `bottomLeft.y`. `lineCount` has to match the label, so a label with more or fewer
// lines needs a new layout.
void drawLabel(const treeNodeDef& node, pointDef bottomLeft) {
    setColor(node.textColor);
    int baseline = bottomLeft.y - node.lineCount * lineHeight;
    for (const auto line : std::views::split(node.label, '\n')) {
        baseline += lineHeight;
        putString({line.begin(), line.end()}, bottomLeft.x, baseline);
    }
}

void treeNodeDraw(const treeDrawDef& tree, const treeNodeDef& node, pointDef origin) {
    const graphObjDef box = treeNodeRect(tree, node, origin);
    const pointDef centre = {origin.x + node.centre.x, origin.y + node.centre.y};
    const pointDef labelInCorner = {box.x + 2, box.y + box.height - 2};
    // The widest line is centred, and the others start at the same left edge.
    const pointDef labelCentred = {centre.x - charWidth * node.widestLine / 2,
                                   centre.y + lineHeight * node.lineCount / 2};
    const colorIndex fill = node.selected ? selectedColor : node.fillColor;
    switch (node.shape) {
    case nodeShape::text:
        drawLabel(node, labelInCorner);
        break;
    case nodeShape::rectangle:
        fillBox(box, fill);
        outlineBox(box, node.textColor);
        drawLabel(node, labelInCorner);
        break;
    case nodeShape::ellipse:
        // The disc goes first, or it would cover the outline.
        setColor(fill);
        putDisc(centre.x, centre.y, box.width / 2, box.height / 2);
        setColor(node.textColor);
        putEllipse(centre.x, centre.y, box.width / 2, box.height / 2);
        drawLabel(node, labelCentred);
        break;
    case nodeShape::diamond:
        setColor(node.textColor);
        for (const int side : {box.x, box.x + box.width}) {
            drawLine({side, centre.y}, {centre.x, box.y});
            drawLine({side, centre.y}, {centre.x, box.y + box.height});
        }
        drawLabel(node, labelCentred);
        break;
    case nodeShape::button: {
        buttonObjDef button = {.head = box, .label = node.label};
        buttonDraw(button);
        break;
    }
    }
}

struct linkPathDef {
    pointDef start;
    pointDef bend; ///< Only of a link with a label, which stands there.
    pointDef end;
};

// The bend lies straight above or below the link's end, three fifths of the way there in height:
// from y 100 to y 200 it is at (200 + 600) / 5 = 160.
linkPathDef pathOf(const treeDrawDef& tree, const treeVertexDef& link, pointDef origin) {
    const pointDef start = treeNodeLink(tree, tree.nodes[link.from], tree.nodes[link.to], origin);
    const pointDef end = treeNodeLink(tree, tree.nodes[link.to], tree.nodes[link.from], origin);
    return {.start = start, .bend = {end.x, (2 * start.y + 3 * end.y) / 5}, .end = end};
}

// Both strokes run back from the tip and half as far to either side. For a link from (0, 0) to (0,
// 100) they end at (5, 90) and (-5, 90). A link of length 0 has no direction and would divide by
// zero, so it gets no head.
void drawArrowHead(pointDef start, pointDef tip) {
    const int dx = tip.x - start.x;
    const int dy = tip.y - start.y;
    if (const int length = toInt(std::hypot(dx, dy)); length > 0) {
        drawLine(tip, {tip.x + (dy / 2 - dx) * arrowLength / length,
                       tip.y - (dx / 2 + dy) * arrowLength / length});
        drawLine(tip, {tip.x - (dy / 2 + dx) * arrowLength / length,
                       tip.y + (dx / 2 - dy) * arrowLength / length});
    }
}

colorIndex colorOf(const treeVertexDef& link) {
    return link.selected ? selectedColor : link.color;
}

void treeVertexDraw(const treeVertexDef& link, const linkPathDef& path) {
    setColor(colorOf(link));
    // A labelled link returns before the arrow head, so `arrow` counts only without a label.
    if (!link.label.empty()) {
        drawLine(path.start, path.bend);
        drawLine(path.bend, path.end);
        return;
    }
    drawLine(path.start, path.end);
    if (link.arrow) {
        drawArrowHead(path.start, path.end);
    }
}

void treeVertexLabelDraw(const treeVertexDef& link, const linkPathDef& path) {
    const auto [width, height] = stringSize(link.label);
    const graphObjDef box = {
        .y = path.bend.y - height / 2, .x = path.bend.x - width / 2, .width = width, .height = height};
    fillBox(box, faceColor);
    setColor(colorOf(link));
    putString(link.label, box.x, box.y + box.height);
}

} // namespace

void paintTree(const treeDrawDef& tree, pointDef origin) {
    for (const treeNodeDef& node : tree.nodes) {
        treeNodeDraw(tree, node, origin);
    }
    for (const treeVertexDef& link : tree.links) {
        treeVertexDraw(link, pathOf(tree, link, origin));
    }
    // Takes a second pass, since a link drawn later could otherwise cross an earlier one's label.
    for (const treeVertexDef& link : tree.links) {
        if (!link.label.empty()) {
            treeVertexLabelDraw(link, pathOf(tree, link, origin));
        }
    }
}

} // namespace vandrel
