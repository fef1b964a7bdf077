/*
 * Lays tools out in rows, draws them as buttons and handles presses on them. The boxes are not
 * stored: drawing and hit testing each compute them with `toolGrpLayout`, so a change of tools,
 * sizes or gaps takes effect at once in both. A primary press selects and calls back, while the
 * secondary button shows a tool's name for as long as it is held.
 */
#include "gui/widgets/tool_group.h"

#include "base/core/numbers.h"
#include "gui/widgets/paint.h"

namespace vandrel {

namespace {

std::optional<int> toolAt(const toolGrpObjDef& group, int x, int y) {
    const std::vector<graphObjDef> boxes = toolGrpLayout(group);
    const auto found =
        std::ranges::find_if(boxes, [&](const graphObjDef& box) { return box.contains(x, y); });
    // The boxes come in the order of the tools, so the distance from the first is the tool's
    // index. A point in a gap gives no tool.
    return found == boxes.end() ? std::nullopt : std::optional<int>(found - boxes.begin());
}

void drawTool(const toolGrpItemDef& tool, const graphObjDef& box, bool selected) {
    selected ? sunkenFrame(box) : raisedFrame(box);
    drawRaster(tool.icon, box.x + (box.width - tool.icon.width) / 2 + 1,
               box.y + (box.height - tool.icon.height) / 2 + 1);
    putBlackText(tool.label, box.x + (box.width - textWidth(tool.label)) / 2,
                 box.y + box.height - (box.height - textHeight) / 2);
}

void showTip(toolGrpObjDef& group, const std::string& name, int x, int y) {
    const graphObjDef box{
        .y = y, .x = x, .width = textWidth(name) + 10, .height = textHeight, .window = group.head.window};
    // The popup opens before the painting, because the pixels to be restored later must be saved
    // while they are intact.
    openPopup(group.tip, box);
    fillBox(box, colors::paleYellow);
    outlineBox(box, colors::black);
    clipToBox(box); // Descenders must not reach beyond the pixels saved.
    putBlackText(name, x + 5, y + textHeight);
    endClip();
}

} // namespace

std::vector<graphObjDef> toolGrpLayout(const toolGrpObjDef& group) {
    const int left = group.head.x + group.horizontalGap;
    const int right = group.head.x + group.head.width - group.horizontalGap;
    int x = left;
    int y = group.head.y + group.verticalGap;
    int rowHeight = 0;
    std::vector<graphObjDef> boxes;
    for (const toolGrpItemDef& tool : group.tools) {
        // In a group at 0 that is 100 wide, with gaps of 10 and tools 30 wide, the tools start at
        // 10 and 50. The third would reach from 90 to 120, past 90, and so opens a new row. The
        // very first tool never wraps, however wide it is, so no empty row arises.
        if (!boxes.empty() && x + tool.width > right) {
            x = left;
            y += rowHeight + group.verticalGap;
            rowHeight = 0;
        }
        boxes.push_back({.y = y, .x = x, .width = tool.width, .height = tool.height});
        x += tool.width + group.horizontalGap;
        // The tallest tool sets the distance to the next row.
        rowHeight = std::max(rowHeight, tool.height);
    }
    return boxes;
}

void toolGrpDraw(toolGrpObjDef& group) {
    sunkenFrame(group.head);
    const std::vector<graphObjDef> boxes = toolGrpLayout(group);
    for (int index = 0; index < countOf(boxes); ++index) {
        drawTool(group.tools[index], boxes[index], index == group.selected);
    }
}

loopAction toolGrpCall(const toolGrpObjDef& group, int tool) {
    // The index is not checked, so it must name an existing tool.
    return group.tools[tool].callback();
}

loopAction toolGrpEvent(toolGrpObjDef& group, const eventDef& event) {
    const std::optional<int> tool = toolAt(group, event.x, event.y);
    if (event.type == eventType::press && tool && *tool != group.selected) {
        group.selected = *tool;
        // The drawing comes before the callback, which may replace the tools. Nothing after the
        // call may rely on the old index.
        objDraw(group);
        return toolGrpCall(group, *tool);
    }
    if (event.type == eventType::secondaryPress && tool && !group.tools[*tool].name.empty()) {
        showTip(group, group.tools[*tool].name, event.x, event.y);
    } else if (event.type == eventType::secondaryRelease) {
        // The tip closes wherever the pointer is by then, on a tool or not.
        closePopup(group.tip);
    }
    return loopAction::proceed;
}

} // namespace vandrel
