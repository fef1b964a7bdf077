#pragma once

#include "gui/icons/icon_painter.h"

namespace vandrel {

// The 32 x 32 icons of the tool windows, which the modeler's toolboxes share.
extern const iconDef i_select;
extern const iconDef i_delete;
extern const iconDef i_load;
extern const iconDef i_save;
extern const iconDef i_zoom;
extern const iconDef i_add_pt;
extern const iconDef i_del_pt;
extern const iconDef i_shw_pt;
extern const iconDef i_2dsmot;
extern const iconDef i_gridst;

} // namespace vandrel
