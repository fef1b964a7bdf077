#pragma once

#include "gui/icons/icon_painter.h"

namespace vandrel {

// The paint tools, 20 x 16.
extern const iconDef img_arr;
extern const iconDef img_plt;
extern const iconDef img_line;
extern const iconDef img_rect;
extern const iconDef img_recf;
extern const iconDef img_cir;
extern const iconDef img_cirf;

// The profile presets, 18 x 18.
extern const iconDef profilCircle;
extern const iconDef profilRight;
extern const iconDef profilLeft;

} // namespace vandrel
