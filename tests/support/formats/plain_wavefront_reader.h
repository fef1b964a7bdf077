#pragma once

#include "formats/model_import.h"

namespace vandrel {

/// Reads a Wavefront file in two passes over its lines, word by word: the plain reading that the quick
/// reader must match.
[[nodiscard]] importedMeshesDef loadWObj3dPlainly(const std::string& path, const importHooksDef& hooks = {});

/// Expects the meshes of the two readings, the quick one first, to be alike in all that a file gives.
void expectSameMeshes(const importedMeshesDef& quick, const importedMeshesDef& plain);

/// Reads the Wavefront file at `path` both ways, and expects the same meshes and the same count of faces
/// left out. Gives that count.
[[nodiscard]] int expectReadsAsPlainly(const std::string& path);

} // namespace vandrel
