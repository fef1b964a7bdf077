#pragma once

#include "formats/model_import.h"

namespace vandrel {

/// Every IndexedFaceSet in the first Separator of a VRML 1.0 world, last first, white and untransformed.
[[nodiscard]] importedMeshesDef loadVrml3dObjects(const std::string& path, const importHooksDef& hooks = {});

} // namespace vandrel
