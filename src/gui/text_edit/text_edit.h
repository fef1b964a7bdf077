#pragma once

// The multi-line text object. Its owner's editing operations are in "text_operations.h".

#include "base/image/color.h"
#include "gui/text_edit/text_layout.h"
#include "gui/toolkit/graph_obj.h"

#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

enum class textEditState {
    readOnly, ///< It still scrolls and selects.
    editable, ///< The first click makes it active.
    active,
};

/// From `start` up to, not including, `end`.
struct textSelectionDef {
    textPlaceDef start;
    textPlaceDef end;
};

struct textEditDef {
    graphObjDef head;
    std::string text; ///< Changed only through the operations, which keep `layout` in step.
    textLayoutDef layout;
    textPlaceDef cursor;
    textEditState state = textEditState::editable;
    bool modified = false;
    int firstLine = 0;
    std::optional<textSelectionDef> selection;
    std::optional<textPlaceDef> dragAnchor; ///< From a press in the text until the release.
    colorIndex bgColor = colors::white;
    colorIndex textColor = colors::black;
    colorIndex selColor = cubeColor(4, 4, 5);
    callbackFunc<> updateFunc;      ///< After a click in the text, and after every key while active.
    callbackFunc<keyCode> charFunc; ///< Gets the keys that are not plain text or commands.
};

[[nodiscard]] textEditDef makeTextEdit(const graphObjDef& head, std::string_view text);

/// Replaces the text, goes to its start and shows it.
void textEditSetContent(textEditDef& edit, std::string_view text);

void textEditDraw(textEditDef& edit);
loopAction textEditEvent(textEditDef& edit, const eventDef& event);

template <>
inline constexpr objectKindDef<textEditDef> objectKind<textEditDef> = {textEditDraw, textEditEvent};

} // namespace vandrel
