#pragma once

#include "formats/model_import.h"

#include <cstddef>

namespace vandrel {

/// From what size on the work of reading a file is shared by threads. Both are at least 1.
struct wobjThreadingDef {
    std::size_t shortestStretch = std::size_t{1} << 20; ///< Bytes of lines that one thread reads at least.
    int fewestFacesOnAThread = 1 << 14;                 ///< Faces that one thread makes at least.
};

/// For all later reads, and safe to call while files are read on other threads. Lower sizes let tests and
/// fuzzing take the threaded path with small files; the mesh read is the same for any sizes.
void setWobjThreading(const wobjThreadingDef& sizes);

/// A Wavefront OBJ file with its material libraries, as one mesh whose z is negated.
[[nodiscard]] importedMeshesDef loadWObj3dObjects(const std::string& path, const importHooksDef& hooks = {});

} // namespace vandrel
