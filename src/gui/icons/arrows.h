#pragma once

// The 14 x 14 arrows of step and anchor buttons. `no_arrow` is the dot in their middle.

#include "gui/icons/icon_painter.h"

namespace vandrel {

extern const iconDef ul_arrow;
extern const iconDef up_arrow;
extern const iconDef ur_arrow;
extern const iconDef le_arrow;
extern const iconDef no_arrow;
extern const iconDef ri_arrow;
extern const iconDef dl_arrow;
extern const iconDef do_arrow;
extern const iconDef dr_arrow;

} // namespace vandrel
