#pragma once

#include "modeler/main_window/main_window.h"
#include "modeler/toolboxes/tool_tables.h"

namespace vandrel {

/// A tool of the selector or the panel.
[[nodiscard]] toolGrpItemDef toolButton(const iconDef* icon, std::string_view tip,
                                        callbackFunc<> callback = {});

/// Replaces the panel's tools by the rows of `table`, each icon stamped with the letter of its shortcut.
void fillToolPanel(win3dDef& window, toolTableDef table);

/// The row of the panel that a key stands for.
[[nodiscard]] std::optional<int> panelRowOfKey(keyCode key);

} // namespace vandrel
