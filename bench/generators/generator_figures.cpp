/*
 * Checks that the blob, plant, volume texture and terrain generators take time in proportion to
 * their output. Each `...Seconds` function builds an input of the given size and times one
 * generator on it. `tenfold` turns such a function into a measurement at `size` and at ten times
 * `size`, which linear work brings to about 10.
 */
#include "bench/support/figures.h"
#include "generators/blob/blob_mesh.h"
#include "generators/plant/default_plant.h"
#include "generators/plant/plant_mesh.h"
#include "generators/terrain/terrain_operations.h"
#include "generators/volume_texture/bake.h"
#include "support/render3d/sample_meshes.h"

#include <numeric>
#include <tuple>

namespace vandrel {
namespace {

constexpr double tenfoldLimit = 15;

/// The time for ten times the output, over the time for `size`.
std::function<double()> tenfold(double (*seconds)(int size), int size) {
    return [=] { return growthRatio(seconds, 10 * size, size); };
}

double blobChainSeconds(int spheres) {
    blobDef blob = {.threshold = 0.7F};
    // Centres lie 16 apart, equal to the radius, so each sphere overlaps the next and the chain
    // grows in length alone: 20 spheres end at x = 304, 200 at x = 3184.
    for (float x = 0; blob.count() < spheres; x += 16) {
        blobAddComponent(blob, {.centre = {x, 0, 0}, .radius = 16, .strength = 2});
    }
    return bestSeconds([&] { std::ignore = blobPolygonize(blob, 1); });
}

double plantSeconds(int bushes) {
    lsystemDef plant = defaultPlant();
    plant.axiom.assign(bushes, 'F');
    plant.generations = 4;
    return bestSeconds([&] { std::ignore = lsystemBuild(plant, 12); });
}

double bakingSeconds(int faces) {
    const texture3dDef volume = perlinMarble(bakedVolumeSize, bakedVolumeSize, paletteObjToPalette({}), {});
    // Null until the setup step fills it. Each repeat bakes a new sphere, while the volume is made
    // once and stays out of the time.
    obj3dPtr mesh;
    return bestSeconds([&] { texture3dObj(*mesh, volume); }, [&] { mesh = sampleSphere(faces); });
}

/// One long slope, on which a drop's path grows with the field.
double erosionSeconds(int rows) {
    heightfieldDef slope = newHeightfield(512, rows);
    // Erosion changes the samples, so the setup writes the slope anew.
    return bestSeconds([&] { heightfieldErode(slope, 0.02F); },
                       [&] { std::iota(slope.samples.begin(), slope.samples.end(), 1.0F); });
}

const figureTable figures = {
    {.name = "blob of ten times the spheres",
     .limit = tenfoldLimit,
     .measure = tenfold(blobChainSeconds, 20)},
    {.name = "plant of ten times the branches", .limit = tenfoldLimit, .measure = tenfold(plantSeconds, 2)},
    {.name = "baking ten times the faces", .limit = tenfoldLimit, .measure = tenfold(bakingSeconds, 10'000)},
    {.name = "eroding ten times the samples", .limit = tenfoldLimit, .measure = tenfold(erosionSeconds, 200)},
};

} // namespace
} // namespace vandrel
