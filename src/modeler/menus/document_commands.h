#pragma once

#include "document/model/document.h"

namespace vandrel {

void new3dCallback(edit3dDef& document);
void load3dCallback(edit3dDef& document);
void save3dCallback(edit3dDef& document);
void saveAs3dCallback(edit3dDef& document);
void saveIncremental3dCallback(edit3dDef& document);

/// "car.3de" gives "car00.3de", and that "car01.3de". Only the last two digits count.
[[nodiscard]] std::string nextIncrementalName(const std::string& path);

} // namespace vandrel
