#pragma once

#include "gui/toolkit/graph_obj.h"
#include "gui/widgets/popup.h"

#include <string>
#include <vector>

namespace vandrel {

/// A drop-down choice: press its arrow, drag, release. It calls back on closing, changed or not.
struct comboObjDef {
    graphObjDef head;
    std::vector<std::string> texts;
    int selected = 0;
    callbackFunc<> callback;
    popupDef list;
};

/// Where the open list lies.
[[nodiscard]] graphObjDef comboListPos(const comboObjDef& combo);

void comboDraw(comboObjDef& combo);
loopAction comboEvent(comboObjDef& combo, const eventDef& event);

template <>
inline constexpr objectKindDef<comboObjDef> objectKind<comboObjDef> = {comboDraw, comboEvent};

} // namespace vandrel
