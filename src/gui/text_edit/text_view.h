#pragma once

// The record of the text object, and how it is shown.

#include "base/image/color.h"
#include "gui/text_edit/text_layout.h"
#include "gui/toolkit/graph_obj.h"
#include "gui/widgets/scroll_bar.h"

#include <optional>
#include <string>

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

/// Cuts the text into lines anew, and keeps cursor and selection inside it.
void textEditUpdate(textEditDef& edit);

/// Where a place shows, and the place shown at a column of a line that exists: a column of the screen holds
/// one character, however many bytes it takes.
[[nodiscard]] int textEditColumnOf(const textEditDef& edit, textPlaceDef place);
[[nodiscard]] textPlaceDef textEditPlaceAtColumn(const textEditDef& edit, int line, int column);

[[nodiscard]] graphObjDef textEditArea(const textEditDef& edit);
[[nodiscard]] int textEditVisibleLines(const textEditDef& edit);
[[nodiscard]] scrollObjDef textEditScrollBar(const textEditDef& edit);

/// Makes `line` the first one shown, as far as the text allows. Draws nothing.
void textEditScrollTo(textEditDef& edit, int line);

/// Selects the object's window itself.
void textEditDraw(textEditDef& edit);

} // namespace vandrel
