#pragma once

#include "base/image/color_ramp.h"
#include "base/image/raster.h"
#include "geometry/builders/build_fault.h"
#include "render3d/mesh/obj3d.h"

#include <optional>

namespace vandrel {

/// A terrain: heights row by row from the top, and how they were coloured.
struct heightfieldDef {
    int width = 0;
    int height = 0;
    trackedVector<float> samples;
    int texelsPerCell = 0; ///< The side of the square of `texture` that belongs to one sample.
    std::optional<paletteObjDef> ramp;
    rgbValue seaColor = 0;
    float seaLevel = 0;
    std::optional<rasterDef> texture; ///< Does not follow the samples until it is built again.

    float& at(int x, int y) { return samples[y * width + x]; }
    [[nodiscard]] float at(int x, int y) const { return samples[y * width + x]; }

    /// The sample nearest to (x, y), which may lie outside the grid.
    [[nodiscard]] float nearest(std::int64_t x, std::int64_t y) const {
        return at(std::clamp(saturate(x), 0, width - 1), std::clamp(saturate(y), 0, height - 1));
    }

    bool operator==(const heightfieldDef&) const = default;
};

/// Whether a terrain of this size may be made: at least 2 x 2, and within the mesh and image limits.
[[nodiscard]] bool heightfieldSizeFits(int width, int height);

/// A flat field at height 0. The size must not be negative.
[[nodiscard]] heightfieldDef newHeightfield(int width, int height);

struct heightRangeDef {
    float lowest = 0;
    float highest = 0;
};

/// All zero for a field without samples.
[[nodiscard]] heightRangeDef heightfieldExtent(const heightfieldDef& field);

/// The mesh over the samples, `scale` units a cell, showing the field's texture. Null, with why in `fault`
/// (or null), when it has no cell or too many.
[[nodiscard]] obj3dPtr build3dHighField(const heightfieldDef& field, float scale,
                                        buildFault* fault = nullptr);

} // namespace vandrel
