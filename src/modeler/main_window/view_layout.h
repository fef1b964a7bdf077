#pragma once

#include "modeler/main_window/main_window.h"

namespace vandrel {

struct viewLayoutDef {
    std::string_view label;
    int columns = 1;
    int rows = 1;
};

constexpr viewLayoutDef viewLayouts[] = {
    {.label = "1 view"},
    {.label = "2 vertical views", .columns = 2},
    {.label = "2 horizontal views", .rows = 2},
    {.label = "4 views", .columns = 2, .rows = 2},
};

/// Divides the view area among the first views. Each keeps its settings and its camera.
void showViewLayout(win3dDef& window, const viewLayoutDef& layout);

} // namespace vandrel
