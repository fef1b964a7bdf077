/*
 * Builds heightfields and checks what is done to them: random filling, weathering, texturing,
 * flooding, filters, brushes, erosion, stack arithmetic and a voxel view. Expected values are
 * worked out by hand or by a slower reference method, as for erosion. Several tests start from the
 * same seeded hills, so their input is repeatable.
 */
#include "base/core/random.h"
#include "generators/terrain/heightfield_chunk.h"
#include "generators/terrain/heightfield_stack.h"
#include "generators/terrain/random_terrain.h"
#include "generators/terrain/terrain_operations.h"
#include "generators/terrain/terrain_texture.h"
#include "generators/terrain/voxel_view.h"
#include "support/base/damage.h"
#include "support/generators/chunk_bytes.h"
#include "support/render3d/mesh_check.h"

#include <gmock/gmock.h>

#include <numeric>

namespace vandrel {
namespace {

using testing::ElementsAre;

// The heights range from -10 to 30. The fixed seed 7 makes equal arguments give equal fields.
heightfieldDef hills(int width, int height, int frequency = 10) {
    heightfieldDef field = newHeightfield(width, height);
    heightfieldSet(field, -10, 30, frequency, 7);
    return field;
}

TEST(Terrain, RandomValuesLandOnTheKnotsWithoutCliffsBetween) {
    const heightfieldDef field = hills(64, 64);
    vdSrand(7);
    // The seven knots match 64 * i / 6 cut to whole numbers, with the last held at 63. The loops
    // run row by row because that is the order in which the field drew its numbers.
    for (const int y : {0, 10, 21, 32, 42, 53, 63}) {
        for (const int x : {0, 10, 21, 32, 42, 53, 63}) {
            // The low 16 bits of a draw are scaled to 0..1 and then spread over the 40 units above
            // -10.
            EXPECT_NEAR(field.at(x, y), -10 + vdRand() % 65536 / 65535.0 * 40, 1e-3);
        }
    }
    for (int i = 0; i < 64 * 64; ++i) {
        // Each sample is compared with its diagonal neighbour. The index reaches 64, one past the
        // last column, which is why nearest is used here.
        ASSERT_NEAR(field.samples[i], field.nearest(i % 64 + 1, i / 64 + 1), 10);
    }
    EXPECT_EQ(hills(2, 5, 0), hills(2, 5, 1));
}

TEST(Terrain, FinishedTerrainBuildsAndSurvivesItsChunk) {
    heightfieldDef field = hills(64, 64);
    weatherTerrain(field);
    const terrainLookDef look = {.seaLevel = 2};
    field = finishedTerrain(field, look, 3, 2);
    // Everything below the sea is lifted to its level, so the lowest height is the sea level
    // itself.
    EXPECT_EQ(heightfieldExtent(field).lowest, 2);
    EXPECT_EQ(field.texture->width, 192);
    const obj3dPtr mesh = build3dHighField(field, 5);
    EXPECT_TRUE(isSoundMesh(*mesh));
    EXPECT_EQ(mesh->nbVertex(), 4096);
    EXPECT_EQ(mesh->nbFace(), 7938);
    EXPECT_EQ(mesh->nbTexture(), 1);

    const auto loaded = readPayload(readHeightfieldChunk, chunkBytes(writeHeightfieldChunk, field));
    ASSERT_EQ(loaded, field);
    // The look travels with the field, so it can be recovered after loading.
    EXPECT_EQ(terrainLookOf(*loaded), look);

    const std::string bare = chunkBytes(writeHeightfieldChunk, hills(3, 2));
    EXPECT_EQ(bare.size(), chunkHeaderSize + 20 + 4 * 6);
    forEachCut(bare, [](const std::string& cut) { EXPECT_FALSE(readPayload(readHeightfieldChunk, cut)); });
    forEachFlip(chunkBytes(writeHeightfieldChunk, finishedTerrain(hills(3, 2), look, 2)),
                [](const std::string& damaged) {
                    // A flipped byte may still give a readable field. Flooding it then puts its
                    // samples and texture to use.
                    if (auto read = readPayload(readHeightfieldChunk, damaged)) {
                        heightfieldSea(*read, 0, 0);
                    }
                });
}

TEST(Terrain, TextureFollowsTheRampAndTheSeaTheBlendedCoast) {
    heightfieldDef field = {.width = 2, .height = 1, .samples = {-4, 4}};
    heightfieldSea(field, 0, 0xFF);
    EXPECT_EQ(field.samples[0], -4) << "no texture, no sea";
    heightfieldTexture(field, {-4, 4}, paletteObjToPalette({}), 9, 0);
    for (int x = 1; x < 8; ++x) {
        constexpr int meanNoise = 10;
        // The height climbs evenly from -4 to 4 over 8 pixels, and red with it: at x = 4 it is 255
        // * 4 / 8 = 127 before noise. With the noise, 126 to 148 is accepted.
        EXPECT_NEAR(redOf(field.texture->at(x, 4)), 255 * x / 8 + meanNoise, meanNoise + 1);
    }
    heightfieldSea(field, 0, 0xFF);
    // The coast follows the blended height and not the nearest sample: pixel 4 is at height 0 and
    // turns to sea, while pixel 5, at height 1, stays land.
    EXPECT_EQ(field.texture->at(4, 8), 0xFF);
    EXPECT_NE(field.texture->at(5, 8), 0xFF);
    EXPECT_THAT(field.samples, ElementsAre(0, 4));

    // The scale is limited at both ends: the width stops at 8192, and a negative scale acts like
    // 1.
    EXPECT_EQ(finishedTerrain(newHeightfield(2048, 2), {}, 1'000'000).texture->width, 8192);
    EXPECT_EQ(finishedTerrain(newHeightfield(5, 2), {}, -3).texture->width, 5);
}

TEST(Terrain, FilterBrushAndPerturbation) {
    heightfieldDef field = newHeightfield(21, 21);
    // Brush points pair a distance with a height. Both distances are 0 here, so only the centre is
    // marked and the filter's effect can be read from single cells.
    heightfieldDraw(field, {{{0, 8}, {0, 3}}}, 10, 10);
    heightfieldFilter(field, diagonalShatter);
    EXPECT_EQ(field.at(10, 10), 0);
    EXPECT_EQ(field.at(8, 12), 2);

    heightfieldScale(field, 0);
    // The brush falls from 5 at its centre to 0 at distance 10. The cell (17, 16) is 3 and 4 away,
    // so at distance 5, and gets 2.5. The centre is in a corner, so part of the brush hangs over
    // the edge.
    heightfieldDraw(field, {{{0, 5}, {10, 0}}}, 20, 20);
    EXPECT_EQ(field.at(20, 20), 5);
    EXPECT_EQ(field.at(17, 16), 2.5);
    EXPECT_EQ(field.at(12, 12), 0);

    // Each sample holds its column number, so a change of height tells how many columns away the
    // new value came from.
    std::ranges::generate(field.samples, [i = 0]() mutable { return i++ % 21; });
    const heightfieldDef columns = field;
    heightfieldPertub(field, 3, 1);
    EXPECT_NE(field, columns);
    EXPECT_THAT(field.samples, testing::Pointwise(testing::FloatNear(4), columns.samples));
}

/// Follows every drop all the way down.
heightfieldDef plainlyEroded(const heightfieldDef& field, float amount) {
    // Pairs compare by height and then by index, so on level ground a drop moves to the lower
    // index. Each step therefore reaches a smaller pair, and no path can circle for ever. Clamping
    // at the borders only repeats cells of the field.
    const auto lowestAround = [&](int index) {
        std::pair lowest = {field.samples[index], index};
        for (int k = 0; k < 9; ++k) {
            const int x = std::clamp(index % field.width + k % 3 - 1, 0, field.width - 1);
            const int y = std::clamp(index / field.width + k / 3 - 1, 0, field.height - 1);
            lowest = std::min(lowest, {field.at(x, y), y * field.width + x});
        }
        return lowest.second;
    };
    std::vector<float> flow(field.samples.size());
    for (int start = 0; start < countOf(flow); ++start) {
        // A drop wears down each cell it leaves. It stops in a pit or at height 0 and below, and
        // adds no flow there.
        for (int at = start; lowestAround(at) != at && field.samples[at] > 0; at = lowestAround(at)) {
            flow[at] += amount;
        }
    }
    heightfieldDef eroded = field;
    for (int i = 0; i < countOf(flow); ++i) {
        // Cells that no drop has left gain one amount, however many drops ended in them.
        eroded.samples[i] += flow[i] == 0 ? amount : -flow[i];
    }
    return eroded;
}

TEST(Terrain, ErosionEqualsFollowingEveryDrop) {
    heightfieldDef plateau = newHeightfield(9, 7);
    heightfieldInc(plateau, 1);
    heightfieldDef slope = newHeightfield(12, 9);
    std::iota(slope.samples.begin(), slope.samples.end(), 1.0F);
    // The plateau is all ties, the slope gives long paths down to index 0, and the fields one cell
    // wide have borders on both sides.
    for (heightfieldDef field : {hills(40, 30), plateau, slope, hills(1, 25), hills(25, 1)}) {
        const heightfieldDef expected = plainlyEroded(field, 0.02F);
        heightfieldErode(field, 0.02F);
        // The floats must match exactly, so the fast method has to round just as repeated addition
        // of the amount does.
        EXPECT_EQ(field.samples, expected.samples);
    }
}

TEST(Terrain, StackCombinesTheTopTwoAndKeepsItsLimits) {
    heightfieldStack stack;
    // Both sizes are refused, so the next two calls meet an empty stack and must leave it empty.
    stack.pushNew(1, 64);
    stack.pushNew(4000, 4000);
    stack.duplicateTop();
    stack.removeTop();
    EXPECT_EQ(stack.top(), nullptr);

    stack.push({.width = 3, .height = 1, .samples = {-1, 0, 2}});
    // With a single field there is nothing to combine, and it stays as it is.
    stack.combineTopTwo(heightfieldAdd);
    stack.push({.width = 3, .height = 1, .samples = {10, 20, 30}});
    stack.swapTopTwo();
    // The top is -1, 0, 2 after the swap. Only samples from 0 upwards receive the second field,
    // giving -1, 20, 32, which the multiplication by its own copy squares to 1, 400, 1024.
    stack.combineTopTwo([](auto& top, const auto& second) { heightfieldAddIfHigher(top, second, 0); });
    stack.duplicateTop();
    stack.combineTopTwo(heightfieldMult);
    stack.push(hills(2, 2));
    stack.swapTopTwo();
    // The sizes differ, so the top keeps its samples, yet the second field is still used up.
    stack.combineTopTwo(heightfieldAdd);
    EXPECT_EQ(stack.count(), 1);
    EXPECT_THAT(stack.top()->samples, ElementsAre(1, 400, 1024));

    for (int i = 0; i < 20; ++i) {
        stack.duplicateTop();
    }
    EXPECT_EQ(stack.count(), 16);
}

TEST(Terrain, VoxelViewOfFlatGround) {
    // Heights become whole numbers from 0 up, so -1 and 0.9 both end as 0 and the ground is level.
    heightfieldDef field = {.width = 2, .height = 2, .samples = {0, -1, 0.9F, 0}};
    EXPECT_FALSE(newDrawVoxel(field));
    field.texture = *newRaster(2, 2, 0x00FF00);
    drawVoxelDef view = newDrawVoxel(field).value();
    // The view is captured by reference, so each call draws it as it stands after the latest move.
    const auto groundPixels = [&] {
        return std::ranges::count(renderVoxelFrame(view)->pixels, colors::green);
    };
    EXPECT_EQ(groundPixels(), 319 * 143);
    view.height = 16;
    moveVoxelViewer(view, voxelMove::sink);
    EXPECT_EQ(groundPixels(), 319 * 160);

    moveVoxelViewer(view, voxelMove::back);
    // The viewer is now outside the map, yet the ground must still fill the same rows, whatever
    // the direction of view.
    EXPECT_LT(view.y, -5);
    for (int i = 0; i < 74; ++i) {
        moveVoxelViewer(view, voxelMove::turnLeft);
    }
    EXPECT_EQ(view.angle, 484);
    EXPECT_EQ(groundPixels(), 319 * 160);

    field.samples[0] = 256;
    EXPECT_EQ(newDrawVoxel(field)->heights.at(0, 0), 255);
}

} // namespace
} // namespace vandrel
