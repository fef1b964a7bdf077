/*
 * Colours a terrain from its heights. `paintCells` is the core: it gives each sample a square of
 * texels and blends from that sample to its neighbours, either in colours for the land or in
 * heights for the sea line. `heightfieldTexture` makes a new texture, and the sea is painted over
 * it afterwards. Samples are raised to sea level only once the sea is painted, because the
 * shoreline is found from the heights below it.
 */
#include "generators/terrain/terrain_texture.h"

#include "base/effects/filters.h"
#include "base/effects/noise.h"
#include "generators/terrain/random_terrain.h"

namespace vandrel {
namespace {

constexpr int noiseAmplitude = 20;

// The division is reached only for heights strictly inside the range, so a range of no extent
// can't divide by zero; it yields just the first or last entry.
int rampIndex(float height, heightRangeDef range) {
    constexpr int lastEntry = 255;
    if (height <= range.lowest) {
        return 0;
    }
    return height < range.highest
               ? toInt((height - range.lowest) / (range.highest - range.lowest) * lastEntry)
               : lastEntry;
}

template <class Number>
Number blend(Number from, Number to, int step, int steps) {
    // Multiplying before dividing keeps integers from losing the fraction too early: from 10 to
    // 20, step 1 of 3 gives 10 + 10 / 3 = 13.
    return from + (to - from) * static_cast<Number>(step) / static_cast<Number>(steps);
}

rgbDef blend(rgbDef from, rgbDef to, int step, int steps) {
    return {blend(from.r, to.r, step, steps), blend(from.g, to.g, step, steps),
            blend(from.b, to.b, step, steps)};
}

/// Calls `paint(texel&, value)` for every texel, with `valueOf(height)` blended from the sample at the top
/// left corner of the texel's cell to its three neighbours at the other corners.
template <class ValueOf, class Paint>
void paintCells(heightfieldDef& field, ValueOf valueOf, Paint paint) {
    const int side = field.texelsPerCell;
    // With 4 texels a side the steps are 0 to 3 of 3, so the last texel reaches the neighbour's
    // value in full. A side of 1 would otherwise divide by zero.
    const int steps = std::max(side - 1, 1);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // `nearest` repeats the border samples, so cells in the last row and column blend
            // toward their own edge.
            const auto corner = [&](int dx, int dy) { return valueOf(field.nearest(x + dx, y + dy)); };
            const std::array corners = {corner(0, 0), corner(0, 1), corner(1, 0), corner(1, 1)};
            for (int row = 0; row < side; ++row) {
                const auto left = blend(corners[0], corners[1], row, steps);
                const auto right = blend(corners[2], corners[3], row, steps);
                for (int column = 0; column < side; ++column) {
                    paint(field.texture->at(x * side + column, y * side + row),
                          blend(left, right, column, steps));
                }
            }
        }
    }
}

// `paintCells` indexes the texture by the field's size, so a texture left over from another size
// must not reach it. The 64-bit side keeps the products from overflowing.
bool hasMatchingTexture(const heightfieldDef& field) {
    const std::int64_t side = field.texelsPerCell;
    return field.texture && field.texture->width == field.width * side &&
           field.texture->height == field.height * side;
}

void raiseTo(heightfieldDef& field, float level) {
    for (float& sample : field.samples) {
        sample = std::max(sample, level);
    }
}

} // namespace

void heightfieldTexture(heightfieldDef& field, heightRangeDef range, const colorTableDef& table,
                        int texelsPerCell, int disturbance) {
    // The longer side of the field sets how many texels a cell may have. Were the limit 1000, a
    // field of 300 x 200 would get at most 3; the final 1 keeps an empty field from dividing by
    // zero.
    const int largest = maxTerrainTextureSide / std::max({field.width, field.height, 1});
    const int side = field.texelsPerCell = std::max(std::min(texelsPerCell, largest), 1);
    rasterDef& texture = field.texture.emplace(rasterDef{field.width * side, field.height * side});
    texture.pixels.resize(field.samples.size() * side * side);

    const auto colorOf = [&](float height) {
        const rgbValue color = table[rampIndex(height, range)];
        return rgbDef{redOf(color), greenOf(color), blueOf(color)};
    };
    paintCells(field, colorOf, [](rgbValue& texel, rgbDef c) { texel = packRgb(c.r, c.g, c.b); });
    addNoiseRaster(texture, noiseAmplitude, noiseAmplitude, noiseAmplitude);
    texture = std::move(*filter3x3Raster(texture, mediumSoften));
    if (disturbance != 0) {
        // The shift is measured in texels, so it grows with the cell: 4 texels a cell and a
        // disturbance of 3 give 24.
        const auto amplitude = static_cast<float>(2.0 * side * disturbance);
        texture = randomWarp(texture.width, texture.height, amplitude, clockSeed()).applied(texture);
    }
}

void heightfieldSeaTexture(heightfieldDef& field, float level, rgbValue color) {
    if (hasMatchingTexture(field)) {
        paintCells(
            field, [](float height) { return height; },
            [&](rgbValue& texel, float height) { texel = height <= level ? color : texel; });
    }
}

void heightfieldSea(heightfieldDef& field, float level, rgbValue color) {
    if (field.texture) {
        // Painting must come before raising. Between heights -10 and 10, with level 0 and 5
        // texels, the blend is -10, -5, 0, 5, 10 and three texels turn to sea; once raised, it
        // would start at 0 and only one would.
        heightfieldSeaTexture(field, level, color);
        raiseTo(field, level);
    }
}

terrainLookDef terrainLookOf(const heightfieldDef& field) {
    return {
        .ramp = field.ramp.value_or(paletteObjDef{}), .seaColor = field.seaColor, .seaLevel = field.seaLevel};
}

void paintTerrain(heightfieldDef& field, const terrainLookDef& look, int texelsPerCell, int disturbance) {
    // The ramp starts at sea level, so its whole length is spent on land.
    heightfieldTexture(field, {look.seaLevel, heightfieldExtent(field).highest},
                       paletteObjToPalette(look.ramp), texelsPerCell, disturbance);
    heightfieldSeaTexture(field, look.seaLevel, look.seaColor);
}

heightfieldDef finishedTerrain(heightfieldDef field, const terrainLookDef& look, int texelsPerCell,
                               int disturbance) {
    // The look is stored in the field so that `terrainLookOf` can return it later.
    field.ramp = look.ramp;
    field.seaColor = look.seaColor;
    field.seaLevel = look.seaLevel;
    paintTerrain(field, look, texelsPerCell, disturbance);
    raiseTo(field, look.seaLevel);
    return field;
}

} // namespace vandrel
