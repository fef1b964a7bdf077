#pragma once

#include "generators/blob/blob.h"
#include "geometry/builders/build_fault.h"

#include <array>
#include <optional>

namespace vandrel {

/// A lattice point, or the cube whose lowest corner it is.
using latticePos = std::array<int, 3>;

/// The most lattice points that a blob is sampled on.
constexpr int maxBlobGridPoints = 1 << 26;

/// How far beyond its cube `blobGrid::fieldNear` may be asked.
constexpr float blobGridMargin = 0.01F;

/// Why a grid over `blob` meets none of its surface: too coarse, unless the field of a component of a size
/// below 0 leaves the extent, where no finer grid holds it.
[[nodiscard]] buildFault unmetSurfaceFault(const blobDef& blob);

/// A blob's field, sampled on a lattice that spans its extent. The blob must outlive the grid.
class blobGrid {
public:
    /// None, with why in `fault` (or null), when an axis would have fewer than two samples (as
    /// `unmetSurfaceFault` tells it), or the whole too many (too large; so has a step that is not above 0).
    [[nodiscard]] static std::optional<blobGrid> sample(const blobDef& blob, float step,
                                                        buildFault* fault = nullptr);

    [[nodiscard]] const latticePos& counts() const { return sampleCounts; }
    [[nodiscard]] vector3dDef cellSize() const { return cell; }

    [[nodiscard]] int indexOf(const latticePos& at) const {
        return (at[0] * sampleCounts[1] + at[1]) * sampleCounts[2] + at[2];
    }
    [[nodiscard]] float sampleAt(int index) const { return samples[index]; }
    [[nodiscard]] vector3dDef pointAt(const latticePos& at) const;

    /// `blobFunction` for a point of the cube `cube`, without visiting the components that are far from it.
    [[nodiscard]] float fieldNear(const latticePos& cube, vector3dDef point) const;

private:
    blobGrid() = default;

    [[nodiscard]] int blockIndex(const latticePos& block) const;
    void enterInBlocks(const blobComponentDef& component);
    void takeSamples();

    vector3dDef origin;
    vector3dDef cell;
    latticePos sampleCounts = {};
    latticePos blockCounts = {};
    /// For each block of cubes the components that reach it, in the blob's order so that sums round alike.
    std::vector<std::vector<const blobComponentDef*>> blocks;
    std::vector<float> samples;
};

} // namespace vandrel
