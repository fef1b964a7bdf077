#pragma once

#include "gui/icons/icon_painter.h"

#include <initializer_list>
#include <string>

namespace vandrel {

struct choiceDef {
    const iconDef* icon = nullptr;
    std::string label;
};

/// Shows a row of up to four buttons and gives the index of the one pressed. There is no Cancel.
[[nodiscard]] int chooseByButton(std::string_view title, std::string prompt,
                                 std::initializer_list<choiceDef> choices);

} // namespace vandrel
