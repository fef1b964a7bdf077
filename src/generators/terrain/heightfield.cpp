/*
 * Makes flat height grids, measures their range and hands them to the mesh builder. Making a grid
 * doesn't check its size, so callers ask `heightfieldSizeFits` first or apply limits of their own.
 */
#include "generators/terrain/heightfield.h"

#include "base/core/limits.h"
#include "geometry/builders/height_mesh.h"

namespace vandrel {

bool heightfieldSizeFits(int width, int height) {
    return width >= 2 && height >= 2 && imageSizeFits(width, height) &&
           meshSizeFits(heightMeshFaceCount(width, height));
}

heightfieldDef newHeightfield(int width, int height) {
    // Starting the product with a `size_t` keeps it from overflowing `int`.
    return {
        .width = width, .height = height, .samples = trackedVector<float>(std::size_t{1} * width * height)};
}

heightRangeDef heightfieldExtent(const heightfieldDef& field) {
    if (field.samples.empty()) {
        return {};
    }
    const auto [lowest, highest] = std::ranges::minmax(field.samples);
    return {lowest, highest};
}

obj3dPtr build3dHighField(const heightfieldDef& field, float scale, buildFault* fault) {
    return build3dHighField(field.width, field.height, field.samples, scale,
                            field.texture ? &*field.texture : nullptr, fault);
}

} // namespace vandrel
