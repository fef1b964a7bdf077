#pragma once

#include "generators/terrain/heightfield.h"

namespace vandrel {

constexpr int maxTerrainTextureSide = 8192;

/// Replaces the texture: heights from `range.lowest` to `range.highest` run through `table`, blended inside
/// each cell, then roughened, softened and warped by about twice `disturbance` cells. `texelsPerCell` is
/// lowered to keep within `maxTerrainTextureSide`, and is at least 1.
void heightfieldTexture(heightfieldDef& field, heightRangeDef range, const colorTableDef& table,
                        int texelsPerCell, int disturbance);

/// Paints the texels that lie at or below `level`. Does nothing without a texture that matches the field.
void heightfieldSeaTexture(heightfieldDef& field, float level, rgbValue color);

/// Paints the sea, and raises the samples under it to `level`. Does nothing without a texture.
void heightfieldSea(heightfieldDef& field, float level, rgbValue color);

/// How the user wants a terrain coloured.
struct terrainLookDef {
    paletteObjDef ramp;
    rgbValue seaColor = 0x0000FF;
    float seaLevel = 0;

    bool operator==(const terrainLookDef&) const = default;
};

/// The look that `field` was finished with.
[[nodiscard]] terrainLookDef terrainLookOf(const heightfieldDef& field);

/// Gives `field` a texture, with the ramp running from the sea to its highest point and the sea painted in.
/// The samples stay as they are.
void paintTerrain(heightfieldDef& field, const terrainLookDef& look, int texelsPerCell, int disturbance = 0);

/// `field` ready for its mesh or the voxel view: painted, flat where the sea is, and remembering `look`.
[[nodiscard]] heightfieldDef finishedTerrain(heightfieldDef field, const terrainLookDef& look,
                                             int texelsPerCell, int disturbance = 0);

} // namespace vandrel
