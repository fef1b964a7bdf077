#pragma once

#include "editview/modes/handlers.h"

namespace vandrel {

/// What the edit views do under one action code.
struct modeDef {
    actionCode action;
    const modeHandlerDef* handler = nullptr;
    std::optional<actionCode> partner;         ///< The tool that a secondary click switches to.
    bool (*needs)(const edit3dDef&) = nullptr; ///< Without this the mode ignores every event.
};

/// The row of the document's action code. Null when it has none, or lacks what it needs.
[[nodiscard]] const modeDef* currentMode(const edit3dDef& document);

} // namespace vandrel
