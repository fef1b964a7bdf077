#pragma once

#include "formats/model_import.h"

namespace vandrel {

/// One mesh of the lines that begin with nine numbers, with equal vertices merged. Faces and their corners
/// come in reverse order.
[[nodiscard]] importedMeshesDef loadRaw3dObject(const std::string& path, const importHooksDef& hooks = {});

} // namespace vandrel
