#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Opens the dialog or tool that built the newest selected object, to build it again where it stands. Does
/// nothing for an object that has none.
void edit3dObjCallback(edit3dDef& document);

} // namespace vandrel
