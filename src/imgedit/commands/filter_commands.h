#pragma once

#include "imgedit/commands/editor.h"

namespace vandrel {

/// The filter menu: commands that change the colours of the picture.
[[nodiscard]] editorCommands filterCommands();

} // namespace vandrel
