#pragma once

#include "formats/model_import.h"

namespace vandrel {

/// The 3DFACE entities of a text DXF drawing: one mesh for each layer, with equal vertices merged. A drawing
/// that ends inside its entities gives every face whose first three corners are whole, a triangle where the
/// end cuts its fourth, and tells `hooks.readInPart` the byte where its text ends.
[[nodiscard]] importedMeshesDef loadDxf3dObjects(const std::string& path, const importHooksDef& hooks = {});

} // namespace vandrel
