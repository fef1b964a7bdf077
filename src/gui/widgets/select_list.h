#pragma once

#include "gui/toolkit/graph_obj.h"

#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

/// A list with its own scroll bar; as it stands, one entry is selected at a time. It calls back after a
/// click or an arrow key, also when that left a single selection where it was.
struct selectObjDef {
    graphObjDef head;
    std::vector<std::string> texts;
    std::vector<int> selected = {0};
    int maximum = 1; ///< The most entries selected at once.
    int minimum = 1; ///< A click deselects nothing at this count.
    int scroll = 0;
    callbackFunc<> callback;
    bool barHeld = false; ///< From a press on the scroll bar until the release.

    /// The first selected entry, or -1 when there is none or the list is empty.
    [[nodiscard]] int selectedIndex() const;
};

void selectDraw(selectObjDef& list);
loopAction selectEvent(selectObjDef& list, const eventDef& event);

template <>
inline constexpr objectKindDef<selectObjDef> objectKind<selectObjDef> = {selectDraw, selectEvent};

/// -1, 0 or 1, with small letters taken as capitals.
[[nodiscard]] int selectCmp(std::string_view a, std::string_view b);

/// Sorts the texts by `selectCmp`, selects the first and scrolls to it.
void selectSort(selectObjDef& list);

} // namespace vandrel
