#pragma once

#include "formats/model_import.h"

namespace vandrel {

/// The one mesh of a LightWave object of type LWOB, in the colours of its surfaces. Past the end of a FORM
/// that the file holds whole and that closes where a chunk ends, a chunk gives only what the FORM lacks, and
/// anything else there is left alone. A damaged file gives what is whole and tells `hooks.readInPart` where
/// it is damaged first.
[[nodiscard]] importedMeshesDef loadLwo3dObject(const std::string& path, const importHooksDef& hooks = {});

} // namespace vandrel
