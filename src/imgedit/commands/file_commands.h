#pragma once

#include "imgedit/commands/editor.h"

namespace vandrel {

/// The File menu up to Exit, which belongs to the window.
[[nodiscard]] editorCommands fileCommands();

} // namespace vandrel
