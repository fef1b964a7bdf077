#pragma once

#include "document/model/document.h"

namespace vandrel {

/// The nearest point of the document's grid; halfway goes up. An axis whose step is 0 is left alone.
[[nodiscard]] vector3dDef ed3ddrawToGrid(const edit3dDef& document, vector3dDef point);

} // namespace vandrel
