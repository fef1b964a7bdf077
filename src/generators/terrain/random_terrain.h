#pragma once

#include "generators/terrain/heightfield.h"

namespace vandrel {

/// Fills the samples with smooth hills between about `low` and `high`. `frequency` is the distance between
/// the random knots, in samples; 0 counts as 1. A `seed` of 0 continues the sequence of `vdRand`.
void heightfieldSet(heightfieldDef& field, float low, float high, int frequency, std::uint32_t seed);

/// A smooth random shift for every position of a grid, of up to about `amplitude` along each axis.
class randomWarp {
public:
    randomWarp(int width, int height, float amplitude, std::uint32_t seed);

    /// `grid`, a raster or heightfield of the warp's size, with every value fetched from its shifted
    /// position.
    template <class Grid>
    [[nodiscard]] Grid applied(const Grid& grid) const {
        Grid warped = grid;
        for (int y = 0; y < grid.height; ++y) {
            for (int x = 0; x < grid.width; ++x) {
                warped.at(x, y) =
                    grid.at(shifted(x, across.at(x, y), grid.width), shifted(y, down.at(x, y), grid.height));
            }
        }
        return warped;
    }

private:
    static int shifted(int position, float shift, int size) {
        return position + std::clamp(toInt(shift), -position, size - 1 - position);
    }

    heightfieldDef across;
    heightfieldDef down;
};

} // namespace vandrel
