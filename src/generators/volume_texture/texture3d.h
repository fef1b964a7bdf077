#pragma once

#include "base/core/memory.h"
#include "base/image/color_ramp.h"

namespace vandrel {

/// A block of colours, slice by slice along z and row by row in a slice.
struct texture3dDef {
    int xSize = 0;
    int ySize = 0;
    int zSize = 0;
    trackedVector<rgbValue> voxels;

    [[nodiscard]] bool contains(int x, int y, int z) const {
        return x >= 0 && y >= 0 && z >= 0 && x < xSize && y < ySize && z < zSize;
    }
    [[nodiscard]] rgbValue at(int x, int y, int z) const { return voxels[(z * ySize + y) * xSize + x]; }
};

/// The side of the block that is baked onto a mesh.
constexpr int bakedVolumeSize = 100;

/// The grain of wood or marble. A frequency or amplitude that is not finite counts as 0.
struct grainDef {
    int veins = 1; ///< Or rings.
    float frequency = 1;
    float amplitude = 1;
};

/// `size` x `size` x `depth` voxels of rings around the z axis, bent by turbulence.
[[nodiscard]] texture3dDef perlinWood(int size, int depth, const colorTableDef& table, const grainDef& grain);

/// The same block with parallel veins across x.
[[nodiscard]] texture3dDef perlinMarble(int size, int depth, const colorTableDef& table,
                                        const grainDef& grain);

} // namespace vandrel
