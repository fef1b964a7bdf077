#pragma once

#include "formats/model_import.h"

namespace vandrel {

/// The first frame of a Quake 2 model, textured when its skin is found as a PCX image.
[[nodiscard]] importedMeshesDef loadMd23dObject(const std::string& path, const importHooksDef& hooks = {});

} // namespace vandrel
