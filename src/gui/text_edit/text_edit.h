#pragma once

// The multi-line text object: this header is all that its owner needs.

#include "gui/text_edit/text_operations.h"

namespace vandrel {

loopAction textEditEvent(textEditDef& edit, const eventDef& event);

template <>
inline constexpr objectKindDef<textEditDef> objectKind<textEditDef> = {textEditDraw, textEditEvent};

} // namespace vandrel
