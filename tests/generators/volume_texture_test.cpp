/*
 * Pins lattice noise, the marble and wood volumes made from it, and the baking of a volume onto a
 * mesh. The colour tables hold their own indexes, so an expected voxel is simply the table index
 * that was looked up. The noise depends on a seed set by perlinInit; the expectations with an
 * amplitude of 0 come before that call in their test.
 */
#include "generators/volume_texture/bake.h"
#include "generators/volume_texture/perlin.h"
#include "render3d/texture/midmap.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"

#include <numeric>

namespace vandrel {
namespace {

colorTableDef entryNumbers() {
    colorTableDef table;
    std::iota(table.begin(), table.end(), 0);
    return table;
}

TEST(Perlin, NoiseIsSmoothPeriodicAndZeroOnTheLattice) {
    perlinInit(42);
    const vector3dDef point = {1.25, 2.5, 3.75};
    const float noise = perlinNoise3(point);
    EXPECT_NE(noise, 0);
    // Steps of 256 leave these quarter fractions exact in a float, so the period can be checked
    // with plain equality.
    EXPECT_EQ(perlinNoise3(point + vector3dDef{256, -256, 256}), noise);
    EXPECT_EQ(perlinNoise3({3, -4, 5}), 0);
    for (float t = -2; t < 2; t += 0.01F) {
        ASSERT_NEAR(perlinNoise3(point * t), perlinNoise3(point * (t + 0.002F)), 0.03);
    }
    EXPECT_FLOAT_EQ(perlinTurbulence(point, 2), std::abs(perlinNoise3(point * 2)) / 2 + std::abs(noise));
    EXPECT_EQ(perlinTurbulence(point, 0.5), 0);
    EXPECT_EQ(perlinTurbulence(point, INFINITY), 0);
}

TEST(VolumeTexture, VeinsAndRings) {
    const texture3dDef marble = perlinMarble(100, 1, entryNumbers(), {.amplitude = 0});
    EXPECT_EQ(marble.at(50, 7, 0), 254);
    EXPECT_EQ(marble.at(0, 7, 0), 0);
    const texture3dDef wood = perlinWood(100, 2, entryNumbers(), {.veins = 2, .amplitude = 0});
    EXPECT_EQ(wood.at(50, 50, 1), 0);
    // A distance of 25 in 100 with two veins is half a turn, 180; at 50 the full 360 runs past 256
    // entries and wraps to 104.
    EXPECT_EQ(wood.at(50, 75, 1), 180);
    EXPECT_EQ(wood.at(0, 50, 0), 360 - 256);

    perlinInit(1);
    for (const auto make : {perlinWood, perlinMarble}) {
        const auto voxels = [&](grainDef grain) { return make(16, 1, entryNumbers(), grain).voxels; };
        EXPECT_NE(voxels({1, 4, 50}), voxels({1, 4, 0}));
        EXPECT_EQ(voxels({1, 4, INFINITY}), voxels({1, 4, 0}));
        // Extreme grains must still fill 16 * 16 voxels.
        EXPECT_EQ(voxels({2'000'000'000, 3e38F, 3e38F}).size(), 256);
    }
}

TEST(VolumeTexture, EachFaceShowsTheVoxelsItPassesThrough) {
    texture3dDef volume = {.xSize = 41, .ySize = 41, .zSize = 41};
    // x runs fastest and z slowest: green where x is above 20, blue where z is, while y changes
    // nothing.
    for (int i = 0; i < 41 * 41 * 41; ++i) {
        volume.voxels.push_back((i % 41 > 20 ? 0x00FF00 : 0) | (i / 41 / 41 > 20 ? 0x0000FF : 0));
    }
    const obj3dPtr cube = sampleCube();
    applySampleTexture(*cube);
    cube->faces.push_back({.vertexIndexes = {0, 0, 0}});
    // The seven faces end at index 6, so 7 must be ignored.
    texture3dFace(*cube, 7, volume);
    texture3dObj(*cube, volume);
    EXPECT_EQ(cube->nbTexture(), 1 + 6);
    EXPECT_EQ(cube->faces.back().textureNumber, noTexture);
    cube->faces.pop_back();

    for (const face3dDef& face : cube->faces) {
        for (int corner = 0; corner < 4; ++corner) {
            // A quarter of the way along the diagonal, well clear of the border and of the colour changes.
            const int opposite = (corner + 2) % 4;
            const vector3dDef point =
                vectorLerp(cube->cornerPosition(face, corner), cube->cornerPosition(face, opposite), 0.25);
            const texelDef from = face.texturePos[corner];
            const texelDef to = face.texturePos[opposite];
            EXPECT_EQ(cube->textureOf(face)->levels[0].at((3 * from.u + to.u) / 4, (3 * from.v + to.v) / 4),
                      cubeColor(0, point.x > 0 ? 5 : 0, point.z > 0 ? 5 : 0));
        }
    }
}

} // namespace
} // namespace vandrel
