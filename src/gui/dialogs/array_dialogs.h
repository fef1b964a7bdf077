#pragma once

#include "gui/widgets/cell_array.h"

#include <string>

namespace vandrel {

/// Lets the user edit `array` in an area of that size. True after Ok; the edits stay after Cancel too.
[[nodiscard]] bool askArray(const std::string& title, int width, int height, cellArrayDef& array);

/// A `cellEditFunc` that lets the user change the cell's borders, alignment and colours.
void openCellArrayEdit(arrayObjDef& object, int column, int row);

} // namespace vandrel
