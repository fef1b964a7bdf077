#pragma once

#include "render3d/math/math_chunks.h"

namespace vandrel {

/// How deep bones or construction records may nest in a file.
constexpr int maxChunkDepth = 1000;

/// A chunk of `tag` that holds one vector chunk.
inline void writeWrappedVectorChunk(byteWriter& out, chunkTag tag, vector3dDef v) {
    writeChunk(out, tag, [&] { write3dVectorChunk(out, v); });
}

/// Leaves `target` as it is when the payload holds no vector.
[[nodiscard]] inline bool readWrappedVectorChunk(byteReader& payload, vector3dDef& target) {
    return walkChunks(payload, [&](chunkDef& chunk) {
        return !chunk.is(vector3dTag) || readInto(target, read3dVectorChunk(chunk.payload));
    });
}

} // namespace vandrel
