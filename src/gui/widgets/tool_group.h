#pragma once

#include "base/image/raster.h"
#include "gui/toolkit/graph_obj.h"
#include "gui/widgets/popup.h"

#include <string>
#include <vector>

namespace vandrel {

struct toolGrpItemDef {
    int width = 0;
    int height = 0;
    std::string label;
    rasterDef icon;
    std::string name; ///< The tip shown while the secondary button is held on the tool.
    callbackFunc<> callback;
};

/// Tools that flow in rows. A press on one that is not selected selects it and calls it back.
struct toolGrpObjDef {
    graphObjDef head;
    int horizontalGap = 0;
    int verticalGap = 0;
    int selected = 0; ///< -1 for none.
    std::vector<toolGrpItemDef> tools;
    popupDef tip;
};

/// Where each tool lies.
[[nodiscard]] std::vector<graphObjDef> toolGrpLayout(const toolGrpObjDef& group);

/// Calls a tool back. The callback may replace the group's tools.
loopAction toolGrpCall(const toolGrpObjDef& group, int tool);

void toolGrpDraw(toolGrpObjDef& group);
loopAction toolGrpEvent(toolGrpObjDef& group, const eventDef& event);

template <>
inline constexpr objectKindDef<toolGrpObjDef> objectKind<toolGrpObjDef> = {toolGrpDraw, toolGrpEvent};

} // namespace vandrel
