#include "generators/volume_texture/texture3d.h"

#include "base/core/fixed.h"
#include "base/core/numbers.h"
#include "generators/volume_texture/perlin.h"

namespace vandrel {
namespace {

/// The width of a noise cell, in voxels.
constexpr float woodNoiseCell = 20;
constexpr float marbleNoiseCell = 40;

/// Table entries (wood) or degrees (marble) from the middle of the block to its side, for each vein.
constexpr float phasePerVein = 180;

/// Fills a block with `colorAt(voxel, centred)`, where `centred` is the voxel's x and y in -1..1.
template <class ColorAt>
texture3dDef fillVolume(int size, int depth, ColorAt colorAt) {
    texture3dDef volume = {.xSize = size, .ySize = size, .zSize = depth};
    volume.voxels.reserve(std::size_t{1} * size * size * depth);
    const auto half = static_cast<float>(std::max(size / 2, 1));
    for (int z = 0; z < depth; ++z) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const vector3dDef voxel = {static_cast<float>(x), static_cast<float>(y),
                                           static_cast<float>(z)};
                volume.voxels.push_back(colorAt(voxel, vector3dDef{voxel.x - half, voxel.y - half} / half));
            }
        }
    }
    return volume;
}

float amplitudeOf(const grainDef& grain) {
    return std::isfinite(grain.amplitude) ? grain.amplitude : 0;
}

} // namespace

texture3dDef perlinWood(int size, int depth, const colorTableDef& table, const grainDef& grain) {
    const float phase = phasePerVein * static_cast<float>(grain.veins);
    return fillVolume(size, depth, [&](vector3dDef voxel, vector3dDef centred) {
        const float turbulence = perlinTurbulence(voxel / woodNoiseCell, grain.frequency);
        const float entry = vectorLen(centred) * phase + turbulence * amplitudeOf(grain);
        return table[toInt(std::abs(entry)) % table.size()];
    });
}

texture3dDef perlinMarble(int size, int depth, const colorTableDef& table, const grainDef& grain) {
    constexpr int middleEntry = 127;
    const float phase = phasePerVein * static_cast<float>(grain.veins);
    return fillVolume(size, depth, [&](vector3dDef voxel, vector3dDef centred) {
        const float turbulence = perlinTurbulence(voxel / marbleNoiseCell, grain.frequency);
        const int degrees = toInt(phase * centred.x + phasePerVein * amplitudeOf(grain) * turbulence);
        return table[toInt(middleEntry * floatCos(degrees)) + middleEntry];
    });
}

} // namespace vandrel
