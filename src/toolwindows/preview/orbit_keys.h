#pragma once

#include "gui/core/event.h"

namespace vandrel {

constexpr int orbitDegrees = 5;

/// A key that turns a preview about one of its own axes.
struct orbitKeyDef {
    keyCode key = 0;
    int viewAxis = 0; ///< The row of the view matrix.
    int degrees = 0;
};

constexpr orbitKeyDef orbitKeys[] = {
    {.key = keys::up, .viewAxis = 0, .degrees = orbitDegrees},
    {.key = keys::down, .viewAxis = 0, .degrees = -orbitDegrees},
    {.key = keys::left, .viewAxis = 1, .degrees = orbitDegrees},
    {.key = keys::right, .viewAxis = 1, .degrees = -orbitDegrees},
    {.key = keys::pageUp, .viewAxis = 2, .degrees = orbitDegrees},
    {.key = keys::pageDown, .viewAxis = 2, .degrees = -orbitDegrees},
};

} // namespace vandrel
