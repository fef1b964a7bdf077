#pragma once

#include "imgedit/commands/editor.h"

namespace vandrel {

/// The effect menu: mostly generators, which replace the picture.
[[nodiscard]] editorCommands effectCommands();

} // namespace vandrel
