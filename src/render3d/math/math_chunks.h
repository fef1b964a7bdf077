/*
 * Names the chunk tags and gives the bare three-float form that the chunk functions build on.
 */
#pragma once

#include "base/io/chunk.h"
#include "render3d/math/matrix.h"

namespace vandrel {

constexpr chunkTag vector3dTag = "vector3d";
constexpr chunkTag matrix3dTag = "matrix43";

/// Three bare floats, as they stand inside many payloads.
inline void writeVector(byteWriter& out, vector3dDef v) {
    out.f32(v.x);
    out.f32(v.y);
    out.f32(v.z);
}

[[nodiscard]] inline vector3dDef readVector(byteReader& in) {
    // The braces make the three reads run from left to right; as ordinary function arguments their
    // order would be unspecified.
    return {in.f32(), in.f32(), in.f32()};
}

void write3dVectorChunk(byteWriter& out, vector3dDef v);
void write3dMatrixChunk(byteWriter& out, const matrix3dDef& m);

[[nodiscard]] std::optional<vector3dDef> read3dVectorChunk(byteReader& payload);
[[nodiscard]] std::optional<matrix3dDef> read3dMatrixChunk(byteReader& payload);

} // namespace vandrel
