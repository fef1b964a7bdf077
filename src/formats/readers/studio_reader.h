#pragma once

#include "formats/model_import.h"

namespace vandrel {

/// The triangle objects of a 3D Studio file, last first, moved together so that the mean of their centroids
/// is the origin. Faces of two-sided materials get a back face. A chunk that runs past the chunk that holds
/// it ends the reading of that one: the objects read are given, and `hooks.readInPart` is told where it
/// begins, and whether the objects after the one that holds it were read.
[[nodiscard]] importedMeshesDef load3dsFile(const std::string& path, const importHooksDef& hooks = {});

} // namespace vandrel
