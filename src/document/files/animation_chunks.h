#pragma once

#include "base/io/chunk.h"
#include "document/animation/sequence.h"

#include <unordered_map>

namespace vandrel {

constexpr chunkTag bone3dTag = "bone3d  ";
constexpr chunkTag sequences3dTag = "sequencs";

/// A skeleton as read, with the bone that each of the file's numbers names.
struct storedSkeletonDef {
    skeletonDef skeleton;
    std::unordered_map<int, boneId> idOfNumber;
};

/// Whether every number that the chunks hold is finite, as the readers require.
[[nodiscard]] bool isStorable(const skeletonDef& skeleton);
[[nodiscard]] bool isStorable(const sequences3dDef& sequences);

/// The root's chunk with all other bones nested in it, numbered from 0 in the skeleton's order.
void writeBone3dChunk(byteWriter& out, const skeletonDef& skeleton);
/// None for damage, and for a number that is not finite.
[[nodiscard]] std::optional<storedSkeletonDef> readBone3dChunk(byteReader& payload);

void writeSequences3dChunk(byteWriter& out, const sequences3dDef& sequences, const skeletonDef& skeleton);

/// Every keyframe comes back with exactly one entry for each bone.
[[nodiscard]] std::optional<sequences3dDef> readSequences3dChunk(byteReader& payload,
                                                                 const storedSkeletonDef& stored);

} // namespace vandrel
