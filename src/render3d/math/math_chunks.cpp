/*
 * Wraps vectors and matrices in tagged chunks; the readers take the payload alone and look at no
 * tag.
 */
#include "render3d/math/math_chunks.h"

namespace vandrel {

void write3dVectorChunk(byteWriter& out, vector3dDef v) {
    writeChunk(out, vector3dTag, [&] { writeVector(out, v); });
}

void write3dMatrixChunk(byteWriter& out, const matrix3dDef& m) {
    writeChunk(out, matrix3dTag, [&] {
        // Each row of R is followed by its component of t, twelve floats in all;
        // `read3dMatrixChunk` relies on this order.
        for (int i = 0; i < 3; ++i) {
            writeVector(out, m.rows[i]);
            out.f32(m.t[i]);
        }
    });
}

std::optional<vector3dDef> read3dVectorChunk(byteReader& payload) {
    return payload.checked(readVector(payload));
}

std::optional<matrix3dDef> read3dMatrixChunk(byteReader& payload) {
    matrix3dDef m;
    for (int i = 0; i < 3; ++i) {
        m.rows[i] = readVector(payload);
        m.t[i] = payload.f32();
    }
    return payload.checked(m);
}

} // namespace vandrel
