/*
 * Times operations that go over a whole mesh. Projections and mass properties are measured by
 * growth, through `growthOf`, from 100,000 to 1,000,000 faces. Decimation is set against
 * `meshopt_simplify` on the same mesh, once on a ball and once on hills in a flat sea.
 */
#include "bench/support/figures.h"
#include "geometry/builders/height_mesh.h"
#include "geometry/decimation/decimate.h"
#include "geometry/operations/mass_properties.h"
#include "geometry/operations/texture_projection.h"
#include "render3d/texture/midmap.h"
#include "support/render3d/sample_meshes.h"

#include <benchmark/benchmark.h>
#include <meshoptimizer.h>

#include <numeric>

namespace vandrel {
namespace {

constexpr int manyFaces = 1'000'000;
constexpr int fewFaces = manyFaces / 10;

/// The time of `work(mesh, all its faces)` on many faces over that on a tenth of them.
template <class Work>
double growthOf(Work work) {
    const auto secondsFor = [&](int faceCount) {
        const obj3dPtr mesh = sampleSphere(faceCount);
        std::vector<int> faces(mesh->faces.size());
        std::iota(faces.begin(), faces.end(), 0);
        // Every repeat gets the same mesh with no setup between, so `work` must not change the
        // number of faces or vertices.
        return bestSeconds([&] { work(*mesh, faces); });
    };
    return growthRatio(secondsFor, manyFaces, fewFaces);
}

double projectionGrowth(decltype(texturePlaneObj3d) project) {
    const midmapPtr texture = newMidmap(sampleTexture());
    return growthOf([&](obj3dDef& mesh, std::span<const int> faces) {
        project(mesh, texture, faces, {.normal = {0, 0, 1}, .up = {1, 0, 0}});
    });
}

double massGrowth() {
    return growthOf([](const obj3dDef& mesh, std::span<const int> /*faces*/) {
        // Keeps the compiler from dropping a computation whose result nobody reads.
        benchmark::DoNotOptimize(obj3dMassProperties(mesh, 1));
    });
}

/// A million triangles of hills in a level sea, where all collapses cost the same.
obj3dPtr islands() {
    // Two triangles for each of 707 x 707 cells make 999,698.
    constexpr int side = 708;
    std::vector<float> samples;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            // The cut at 0 makes the sea: at column 0, row 63 rises to about 30, while row 190,
            // where the sine is near -1, becomes 0.
            samples.push_back(
                static_cast<float>(std::max(30 * std::sin(row / 40.0) * std::cos(column / 55.0), 0.0)));
        }
    }
    return build3dHighField(side, side, samples, 1, nullptr);
}

double decimationAgainstMeshoptimizer(const obj3dDef& mesh) {
    std::vector<unsigned> corners;
    for (const face3dDef& face : mesh.faces) {
        corners.insert(corners.end(), face.vertexIndexes.begin(), face.vertexIndexes.end());
    }
    // Has the full length of the input, which `meshopt_simplify` may need in the worst case.
    std::vector<unsigned> simplified(corners.size());
    const auto theirs = [&] {
        // Positions are read as three floats in a row from `local.x`, one `point3dDef` apart. The
        // target is a tenth of the indices; ours aims at a tenth of the vertices, which is about
        // the same cut in a mesh of triangles.
        meshopt_simplify(simplified.data(), corners.data(), corners.size(), &mesh.vertices[0].local.x,
                         mesh.vertices.size(), sizeof(point3dDef), corners.size() / 10, 1, 0, nullptr);
    };
    const auto ours = [&] { benchmark::DoNotOptimize(edgeCostDecimate(mesh, mesh.nbVertex() / 10)); };
    return bestRatio([&] { return bestSeconds(ours); }, [&] { return bestSeconds(theirs); });
}

const figureTable figures = {
    {"plane projection, 10 times the faces", 15, [] { return projectionGrowth(texturePlaneObj3d); }},
    {"cylinder projection, 10 times the faces", 15, [] { return projectionGrowth(textureCylinderObj3d); }},
    {"mass properties, 10 times the faces", 15, massGrowth},
    {"decimating a ball / meshopt_simplify", 5,
     [] { return decimationAgainstMeshoptimizer(*sampleSphere(manyFaces)); }},
    {"decimating islands / meshopt_simplify", 5, [] { return decimationAgainstMeshoptimizer(*islands()); }},
};

} // namespace
} // namespace vandrel
