/*
 * Shows a tree in a scrollable view and lets the user drag its nodes and click its buttons.
 * Drawing, hit tests and drops all go through `originOf`, which turns the scroll position into the
 * layout's place in the window. An event is offered to the scroll bars first and then, inside the
 * frame, goes to `treeMoveEvent`. A drag lives in `grab`: an XOR outline follows the pointer, and
 * the node itself moves only at the drop.
 */
#include "modeler/windows/tree/tree_window.h"

#include "base/core/numbers.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/paint.h"
#include "modeler/windows/tree/tree_painter.h"
#include "toolwindows/shared_controls.h"

namespace vandrel {
namespace {

constexpr int frameWidth = 4;

graphObjDef drawingArea(const treeViewDef& view) {
    graphObjDef area = inset(view.head, frameWidth);
    area.width -= scrollBarThickness + frameWidth;
    area.height -= scrollBarThickness + frameWidth;
    return area;
}

/// Where the layout's corner lies in the window.
pointDef originOf(const treeViewDef& view) {
    const graphObjDef area = drawingArea(view);
    const treeDrawDef& tree = *view.tree;
    // Position 0 puts the layout's corner in the area's, and `scrollRange` brings the far edges
    // together: a layout 1000 wide in an area 600 wide shifts by 200 at half range. The 64-bit
    // excess keeps the product from overflowing.
    const auto scrolled = [](std::int64_t excess, int position) {
        return saturate(excess * position / scrollRange);
    };
    return {area.x - scrolled(tree.width - area.width, tree.scroll.x),
            area.y - scrolled(tree.height - area.height, tree.scroll.y)};
}

// `step` must be above 0, or the loops would not end.
void drawGrid(const graphObjDef& area, int step) {
    setColor(colors::grey);
    for (int x = step; x < area.width; x += step) {
        putLine(area.x + x, area.y, area.x + x, area.y + area.height);
    }
    for (int y = step; y < area.height; y += step) {
        putLine(area.x, area.y + y, area.x + area.width, area.y + y);
    }
}

// Rounds to a grid point counted from the layout's corner, after taking off `frameWidth`: with
// grid 20 and origin 100, 133 gives 100 + 39 / 20 * 20 = 120, and 137 gives 140.
pointDef snappedPointer(const treeViewDef& view, const eventDef& event) {
    const auto snapped = [grid = view.tree->grid](int value, int origin) {
        return grid > 1 ? origin + (value - origin + grid / 2 - frameWidth) / grid * grid : value;
    };
    const pointDef origin = originOf(view);
    return {snapped(event.x, origin.x), snapped(event.y, origin.y)};
}

// Overlapping nodes come in index order, so a grab takes the lowest index, while a click reaches
// every button there.
std::vector<int> nodesAt(const treeViewDef& view, pointDef point) {
    const pointDef origin = originOf(view);
    std::vector<int> found;
    for (int index = 0; index < countOf(view.tree->nodes); ++index) {
        if (inset(treeNodeRect(*view.tree, view.tree->nodes[index], origin), -1).contains(point.x, point.y)) {
            found.push_back(index);
        }
    }
    return found;
}

// XOR drawing undoes itself, so the same call shows the outline and removes it. It has to run
// before `feedbackAt` changes and again afterwards, with `grab` set.
void toggleFeedback(const treeViewDef& view) {
    if (!view.grab->feedbackAt) {
        return;
    }
    const graphObjDef box = treeNodeRect(*view.tree, view.tree->nodes[view.grab->node]);
    const int left = view.grab->feedbackAt->x - box.width / 2 + frameWidth;
    const int top = view.grab->feedbackAt->y - box.height / 2 + frameWidth;
    const int right = left + box.width;
    const int bottom = top + box.height;
    const clipScope clip = clippedTo(drawingArea(view));
    xorLine(left, top, right, top);
    xorLine(right, top, right, bottom);
    xorLine(right, bottom, left, bottom);
    xorLine(left, bottom, left, top);
}

void dropNode(treeViewDef& view, pointDef point) {
    // A press and release on one spot leaves the node alone; otherwise its centre would jump to
    // the pointer.
    if (point != view.grab->grabbedAt) {
        const pointDef origin = originOf(view);
        view.tree->nodes[view.grab->node].centre = {point.x - origin.x, point.y - origin.y};
    }
    view.grab.reset();
    objDraw(view);
}

void clickButtons(const treeViewDef& view, pointDef point) {
    // The indices are gathered before the first callback, so a callback must not remove nodes.
    for (const int node : nodesAt(view, point)) {
        if (view.tree->nodes[node].shape == nodeShape::button) {
            view.tree->buttonClicked(node);
        }
    }
}

void treeMoveEvent(treeViewDef& view, const eventDef& event) {
    const pointDef point = snappedPointer(view, event);
    if (event.type == eventType::secondaryPress) {
        const std::vector<int> nodes = nodesAt(view, point);
        view.grab = nodes.empty() ? std::nullopt : std::optional<grabbedNodeDef>({nodes.front(), point});
    } else if (event.type == eventType::move && view.grab) {
        toggleFeedback(view);
        view.grab->feedbackAt = point;
        toggleFeedback(view);
    } else if (event.type == eventType::secondaryRelease && view.grab) {
        dropNode(view, point);
    } else if (event.type == eventType::release) {
        if (view.grab) {
            // Dropping at `grabbedAt` moves nothing, so a primary release cancels the drag.
            dropNode(view, view.grab->grabbedAt);
        }
        clickButtons(view, point);
    }
}

} // namespace

void treeDrawDraw(treeViewDef& view) {
    sunkenFrame(view.head);
    drawScrollBars(inset(view.head, frameWidth), view.tree->scroll);
    const graphObjDef area = drawingArea(view);
    const clipScope clip = clippedTo(area);
    fillBox(area, faceColor);
    if (view.tree->grid > 1) {
        drawGrid(area, view.tree->grid);
    }
    paintTree(*view.tree, originOf(view));
}

loopAction treeDrawEvent(treeViewDef& view, const eventDef& event) {
    const graphObjDef inner = inset(view.head, frameWidth);
    const pointDef before = view.tree->scroll;
    if (offerToScrollBars(inner, view.tree->scroll, event)) {
        if (view.tree->scroll != before) {
            objDraw(view);
        }
    } else if (inner.contains(event.x, event.y)) {
        treeMoveEvent(view, event);
    }
    return loopAction::proceed;
}

void treeWinOpen(treeDrawDef& tree) {
    // The layout comes first, since `originOf` scrolls by the tree's `width` and `height`.
    treeDrawCompute(tree, 7, lineHeight + 60);
    buttonObjDef close = closeButton(buttonPlace(10, 120), "Close");
    treeViewDef view = {.head = {.y = 10, .x = 100, .width = 600, .height = 400}, .tree = &tree};

    graphWinDef window;
    addObjects(window, close, view);
    runDialog(window, "Tree Draw", 720, 430);
}

} // namespace vandrel
