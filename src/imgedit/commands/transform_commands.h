#pragma once

#include "imgedit/commands/editor.h"

namespace vandrel {

/// The Trans menu: commands that change the size or shape of the picture.
[[nodiscard]] editorCommands transformCommands();

} // namespace vandrel
