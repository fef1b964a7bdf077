#pragma once

// Faces that meet one vertex at neighbouring corners, as damaged or foreign files hold them. Every reader
// and repair merges such corners by this one rule. A foreign reader then drops a face left with fewer than
// three corners; our own files keep it, drawn as a line or a point.

#include "render3d/mesh/face.h"

#include <span>

namespace vandrel {

/// How many corners a face at `vertices` keeps once each run of neighbouring corners at one vertex, the last
/// and the first among them, becomes one corner. One for a face at a single vertex.
[[nodiscard]] int mergedCornerCount(std::span<const int> vertices);

/// Whether a face at `vertices` is still a polygon once its repeated corners are merged: three corners at
/// least.
[[nodiscard]] inline bool keepsCornersToMerge(std::span<const int> vertices) {
    return mergedCornerCount(vertices) >= 3;
}

/// Merges the repeated corners of `face` in place; a face at a single vertex keeps its first corner. Normals
/// and texels follow their corners; a list of them that does not fit the corners goes, and the texture goes
/// with its texels.
void mergeRepeatedCorners(face3dDef& face);

} // namespace vandrel
