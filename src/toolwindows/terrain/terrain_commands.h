#pragma once

#include "generators/terrain/heightfield_stack.h"
#include "generators/terrain/terrain_texture.h"

#include <span>

namespace vandrel {

/// What the commands of the terrain window work on.
struct terrainWorkDef {
    heightfieldStack stack;
    terrainLookDef look;
};

struct terrainCommandDef {
    const char* label = nullptr;
    int fieldsNeeded = 0; ///< `run` must not be called with fewer on the stack.
    void (*run)(terrainWorkDef&) = nullptr;
};

/// In the order of the window's tools. A command asks for what else it needs.
[[nodiscard]] std::span<const terrainCommandDef> terrainCommands();

/// Adds the brush that the user last shaped, in this terrain or an earlier one. False when there is none.
[[nodiscard]] bool applyTerrainBrush(heightfieldDef& field, int column, int row);

} // namespace vandrel
