#pragma once

#include "formats/model_import.h"

namespace vandrel {

/// The 3DFACE entities of a text DXF drawing: one mesh for each layer, with equal vertices merged. A drawing
/// that ends inside its entities gives those before the one that the end cuts, and tells `hooks.readInPart`.
[[nodiscard]] importedMeshesDef loadDxf3dObjects(const std::string& path, const importHooksDef& hooks = {});

} // namespace vandrel
