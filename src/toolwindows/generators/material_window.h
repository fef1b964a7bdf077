#pragma once

#include "generators/volume_texture/texture3d.h"

#include <optional>

namespace vandrel {

enum class material3dKind { wood, marble };

struct material3dDef {
    material3dKind kind = material3dKind::wood;
    colorTableDef table = {};
    grainDef grain;

    /// `perlinWood` or `perlinMarble` of this material.
    [[nodiscard]] texture3dDef volume(int size, int depth) const;
};

/// Asks for the colours and the grain of a wood or a marble. None after Cancel.
[[nodiscard]] std::optional<material3dDef> material3dWinOpen(material3dKind kind);

} // namespace vandrel
