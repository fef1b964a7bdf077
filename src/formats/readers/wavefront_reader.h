#pragma once

#include "formats/model_import.h"

namespace vandrel {

/// A Wavefront OBJ file with its material libraries, as one mesh whose z is negated.
[[nodiscard]] importedMeshesDef loadWObj3dObjects(const std::string& path, const importHooksDef& hooks = {});

} // namespace vandrel
