/*
 * Lays a lattice over a blob's extent and computes the field at every lattice point. To spare a
 * point the sum over all components, cubes are grouped into blocks and each component is entered
 * in the blocks that its field may touch; `fieldNear` sums one block's list. So `sample` must
 * settle the counts and cells of all three axes first, then enter the components, and take the
 * samples last.
 */
#include "generators/blob/blob_grid.h"

namespace vandrel {
namespace {

constexpr int cubesPerBlock = 8;

} // namespace

buildFault unmetSurfaceFault(const blobDef& blob) {
    const extent3dDef extent = blobExtent(blob);
    const auto leaves = [&](const blobComponentDef& component) {
        return blobFieldLeavesExtent(component, extent);
    };
    return std::ranges::any_of(blob.components, leaves) ? buildFault::negativeSize : buildFault::tooCoarse;
}

std::optional<blobGrid> blobGrid::sample(const blobDef& blob, float step, buildFault* fault) {
    // Written this way round, the test refuses NaN too.
    if (!(step > 0)) {
        refuseBuild(fault, buildFault::gridTooLarge);
        return std::nullopt;
    }
    const extent3dDef extent = blobExtent(blob);
    blobGrid grid;
    grid.origin = extent.min;
    // A double, so that the product cannot overflow before it is compared with the limit.
    double total = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const double span = double{extent.max[axis]} - extent.min[axis];
        // A span of 1 at a step of 0.3 gives 4 points, and the cells widen to 1/3 so that the last
        // point meets the extent's end.
        const int count = toInt(span / step + 1);
        total *= count;
        if (count < 2 || total > maxBlobGridPoints) {
            refuseBuild(fault, count < 2 ? unmetSurfaceFault(blob) : buildFault::gridTooLarge);
            return std::nullopt;
        }
        grid.sampleCounts[axis] = count;
        // `takeSamples` passes lattice points as cubes, so the last point needs a block too: of 9
        // points, point 8 lies in block 1.
        grid.blockCounts[axis] = (count - 1) / cubesPerBlock + 1;
        grid.cell[axis] = static_cast<float>(span / (count - 1));
    }
    grid.blocks.resize(grid.blockIndex({grid.blockCounts[0], 0, 0}));
    for (const blobComponentDef& component : blob.components) {
        grid.enterInBlocks(component);
    }
    grid.takeSamples();
    return grid;
}

vector3dDef blobGrid::pointAt(const latticePos& at) const {
    return origin + vector3dDef{static_cast<float>(at[0]) * cell.x, static_cast<float>(at[1]) * cell.y,
                                static_cast<float>(at[2]) * cell.z};
}

float blobGrid::fieldNear(const latticePos& cube, vector3dDef point) const {
    const latticePos block = {cube[0] / cubesPerBlock, cube[1] / cubesPerBlock, cube[2] / cubesPerBlock};
    float sum = 0;
    for (const blobComponentDef* component : blocks[blockIndex(block)]) {
        sum += blobComponentField(point, *component);
    }
    return sum;
}

int blobGrid::blockIndex(const latticePos& block) const {
    return (block[0] * blockCounts[1] + block[1]) * blockCounts[2] + block[2];
}

void blobGrid::enterInBlocks(const blobComponentDef& component) {
    latticePos first;
    latticePos last;
    for (int axis = 0; axis < 3; ++axis) {
        // The clamp puts what runs over the lattice's edge into the outermost blocks. With cells
        // of 1, a sphere of radius 7 centred 18 from the origin spans cubes 9.99 to 26.01, so
        // blocks 1 to 3.
        const auto blockAt = [&](double offset) {
            const double cubes = (offset + component.centre[axis] - origin[axis]) / cell[axis];
            return std::clamp(toInt(cubes / cubesPerBlock), 0, blockCounts[axis] - 1);
        };
        // The extra cell absorbs the rounding of lattice points.
        const double reach = double{blobFieldReach(component)} + blobGridMargin + cell[axis];
        first[axis] = blockAt(-reach);
        last[axis] = blockAt(reach);
    }
    for (int x = first[0]; x <= last[0]; ++x) {
        for (int y = first[1]; y <= last[1]; ++y) {
            for (int z = first[2]; z <= last[2]; ++z) {
                blocks[blockIndex({x, y, z})].push_back(&component);
            }
        }
    }
}

void blobGrid::takeSamples() {
    samples.reserve(indexOf({sampleCounts[0], 0, 0}));
    // Samples are only appended, so the nesting must match `indexOf`, with z running fastest.
    for (int x = 0; x < sampleCounts[0]; ++x) {
        for (int y = 0; y < sampleCounts[1]; ++y) {
            for (int z = 0; z < sampleCounts[2]; ++z) {
                samples.push_back(fieldNear({x, y, z}, pointAt({x, y, z})));
            }
        }
    }
}

} // namespace vandrel
