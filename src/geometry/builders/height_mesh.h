#pragma once

#include "base/image/raster.h"
#include "geometry/builders/build_fault.h"
#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// The faces of a height mesh of `width` x `height` samples, as a double so that no size overflows it.
[[nodiscard]] constexpr double heightMeshFaceCount(int width, int height) {
    return 2.0 * (width - 1) * (height - 1);
}

/// Two triangles for every cell of `width` x `height` samples, given row by row. Samples stand `scale`
/// apart; their heights are centred on 0 but not scaled. A `texture` (or null) becomes the mesh's one mip
/// map. Null, with why in `fault` (or null), for a field under 2 x 2, samples that are not `width` x
/// `height`, or too many faces.
[[nodiscard]] obj3dPtr build3dHighField(int width, int height, std::span<const float> samples, float scale,
                                        const rasterDef* texture, buildFault* fault = nullptr);

/// The same over a raster whose pixels are signed heights.
[[nodiscard]] obj3dPtr build3dHighFieldFromRaster(const rasterDef& heights, float scale,
                                                  const rasterDef* texture);

} // namespace vandrel
