#pragma once

#include "formats/model_import.h"

namespace vandrel {

/// Reads a Wavefront file in two passes over its lines, word by word: the plain reading that the quick
/// reader must match.
[[nodiscard]] importedMeshesDef loadWObj3dPlainly(const std::string& path, const importHooksDef& hooks = {});

} // namespace vandrel
