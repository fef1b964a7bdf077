#pragma once

#include "formats/model_import.h"

namespace vandrel {

/// The one mesh of a LightWave object of type LWOB, in the colours of its surfaces.
[[nodiscard]] importedMeshesDef loadLwo3dObject(const std::string& path, const importHooksDef& hooks = {});

} // namespace vandrel
