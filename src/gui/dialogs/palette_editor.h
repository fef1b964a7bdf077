#pragma once

#include "base/image/color_ramp.h"

namespace vandrel {

/// The modal editor of a colour ramp. Only Ok changes `palette`.
void paletteEdit(paletteObjDef& palette);

} // namespace vandrel
