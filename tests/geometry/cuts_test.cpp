/*
 * Checks operations that cut, bevel, mirror or refine a whole solid, mostly through closedness and
 * volume. The plane cut carries most of the weight: its halves must add up, its caps must respect
 * holes, and the mesh it returns must equal one put through the finishing passes again. Bevels and
 * mirroring are then measured on simple solids whose loss or gain can be worked out by hand. Cuts
 * return a new mesh together with a map from old to new vertices, whereas smoothing changes the
 * mesh it is given.
 */
#include "geometry/builders/assembly.h"
#include "geometry/builders/lathe.h"
#include "geometry/builders/solids.h"
#include "geometry/builders/sweeps.h"
#include "geometry/operations/bevel.h"
#include "geometry/operations/mirror.h"
#include "geometry/operations/plane_cut.h"
#include "geometry/operations/smooth.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"

#include <random>

namespace vandrel {
namespace {

obj3dPtr tube() {
    return build3dClosedRotate({.points = {{4, -1}, {6, -1}, {6, 1}, {4, 1}}}, 8);
}

/// Its caps are single concave faces.
obj3dPtr uPrism() {
    // The outline covers 15 * 15 - 5 * 10 = 175, so the volume is 1750. Corners 4 and 5 of each
    // ring are the two that point inwards.
    polygon3dDef path;
    path.addPoint({0, 0, -5});
    path.addPoint({0, 0, 5});
    return build3dExtrude(
        {.points = {{0, 0}, {15, 0}, {15, 15}, {10, 15}, {10, 5}, {5, 5}, {5, 15}, {0, 15}}}, path, false);
}

TEST(PlaneCut, BothHalvesAreClosedAndAddUpToTheWhole) {
    // The fixed seed gives the same planes on each run, so a reported round can be repeated.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> spread(-1, 1);
    for (const obj3dPtr& solid : {build3dCube(5, 5, 5), build3dSphere(12), tube(), uPrism()}) {
        for (int round = 0; round < 40; ++round) {
            SCOPED_TRACE(testing::Message() << solid->nbFace() << " faces, round " << round);
            const plane3dDef plane = {vectorNorm({spread(random), spread(random), spread(random)}),
                                      spread(random) / 2};
            const obj3dPtr upper = obj3dPlaneCut(*solid, plane).mesh;
            // Negating both the normal and D names the same plane from its other side, which makes
            // the two halves complementary. Negating just one would move the plane.
            const obj3dPtr lower = obj3dPlaneCut(*solid, {-plane.normal, -plane.D}).mesh;
            ASSERT_TRUE(isClosedSolid(*upper));
            ASSERT_TRUE(isClosedSolid(*lower));
            ASSERT_NEAR(meshVolume(*upper) + meshVolume(*lower), meshVolume(*solid),
                        meshVolume(*solid) * 2e-3);
        }
    }
}

TEST(PlaneCut, LeavesTheHoleOfATubeOpen) {
    const obj3dPtr half = obj3dPlaneCut(*tube(), {{0, 0, 1}, 0}).mesh;
    double capArea = 0;
    for (const face3dDef& face : half->faces) {
        // The kept half lies above z = 0, so its new cap faces down. The octagonal ring measures 4
        // * sin 45° * (36 - 16) = 56.569; a cap across the hole would add about 45.
        capArea += face.normal.local.z < -0.99F ? faceArea(*half, face) : 0;
    }
    EXPECT_NEAR(capArea, 56.569, 1e-2);
}

TEST(PlaneCut, HandlesPlanesThatOnlyTouch) {
    const obj3dPtr cube = sampleCube();
    // The side where the normal times the point exceeds D is kept. At -10 the plane touches the
    // bottom of the cube and takes nothing; at 11 it lies above the top and nothing remains.
    const auto [whole, vertexMap] = obj3dPlaneCut(*cube, {{0, 0, 1}, -10});
    EXPECT_TRUE(isClosedSolid(*whole));
    EXPECT_NEAR(meshVolume(*whole), 8000, 1e-2);
    EXPECT_EQ(whole->vertices[vertexMap[6]].local, cube->vertices[6].local);
    EXPECT_EQ(obj3dPlaneCut(*cube, {{0, 0, 1}, 11}).mesh->nbVertex(), 0);
    EXPECT_EQ(obj3dPlaneCut(*sampleGrid(4), {{1, 0, 0}, 10}).mesh->nbFace(), 2);
}

// The cut gives each face its plane as it is made; the result must be what the finishing passes would give.
TEST(PlaneCut, MakesTheMeshThatFinishingItAgainWouldMake) {
    const plane3dDef planes[] = {{vectorNorm({0.6F, 0.8F, 0.3F}), 1}, {{0, 0, 1}, 0}, {{1, 0, 0}, -30}};
    for (const obj3dPtr& mesh : {sampleSphere(2000), tube(), uPrism(), sampleGrid(400)}) {
        for (const plane3dDef& plane : planes) {
            SCOPED_TRACE(testing::Message() << mesh->nbFace() << " faces, plane " << plane.normal);
            const obj3dPtr cut = obj3dPlaneCut(*mesh, plane).mesh;
            // Finishing works in place, so it gets a copy and the cut stays as it was for the
            // comparison.
            const obj3dPtr finished = dupObj3d(*cut);
            finishObj3d(*finished);
            ASSERT_EQ(cut->nbFace(), finished->nbFace());
            for (int face = 0; face < cut->nbFace(); ++face) {
                ASSERT_EQ(cut->faces[face].normal.local, finished->faces[face].normal.local) << face;
                ASSERT_EQ(cut->faces[face].D, finished->faces[face].D) << face;
            }
            ASSERT_EQ(cut->bounds[0].center.local, finished->bounds[0].center.local);
            ASSERT_EQ(cut->bounds[0].radius, finished->bounds[0].radius);
            ASSERT_TRUE(
                std::ranges::equal(cut->segments, finished->segments, [](const auto& a, const auto& b) {
                    // Equal order and direction are required too, since code that holds edge
                    // indexes depends on them.
                    return std::tie(a.p1, a.p2, a.face1, a.face2) == std::tie(b.p1, b.p2, b.face1, b.face2);
                }));
        }
    }
}

TEST(Bevel, TakesOnlyItsOwnCorner) {
    // A plane one unit in from a right-angled corner cuts off sqrt(3) cubed / 6 = 0.866. Along an
    // edge of length 20 it takes a triangle of area 1, which is 20 in volume.
    EXPECT_NEAR(meshVolume(*bevelVertex(*sampleCube(), 6).value().mesh), 7999.134, 1e-2);
    EXPECT_NEAR(meshVolume(*bevelEdge(*sampleCube(), 6, 2).value().mesh), 7980, 1e-2);
    // 0 and 6 are opposite corners of the cube with no edge between them.
    EXPECT_FALSE(bevelEdge(*sampleCube(), 0, 6));
    const obj3dPtr prism = uPrism();
    for (int vertex = 0; vertex < prism->nbVertex(); ++vertex) {
        // Skips the inward corners 4 and 5 of both rings, where the cut would not be a simple
        // corner of 0.866.
        if (vertex % 8 != 4 && vertex % 8 != 5) {
            const obj3dPtr cut = bevelVertex(*prism, vertex).value().mesh;
            EXPECT_TRUE(isClosedSolid(*cut)) << vertex;
            EXPECT_NEAR(meshVolume(*cut), meshVolume(*prism) - 0.866, 1e-2) << vertex;
        }
    }
}

TEST(Mirror, WeldsHalfABoxIntoAWholeOne) {
    const plane3dDef plane = {{1, 0, 0}, 0};
    const obj3dPtr box = mirorObj3d(*obj3dPlaneCut(*sampleCube(), plane).mesh, plane, 0.01F);
    EXPECT_TRUE(isClosedSolid(*box));
    // Each half has the cut cap and five other faces. The caps vanish in the weld, and 2 * 5
    // remain.
    EXPECT_EQ(box->nbFace(), 10);
    EXPECT_NEAR(meshVolume(*box), 8000, 1e-2);
    EXPECT_TRUE(isSoundMesh(*mirorObj3d(*build3dSphere(4), {{0, 1, 0}, 20}, 0)));
}

TEST(Smooth, SubdividesSolidsAndOpenMeshes) {
    const obj3dPtr cube = sampleCube();
    ASSERT_TRUE(smoothObj3d(*cube));
    // 8 corners + 12 edges + 6 faces give 26 vertices, and each quad becomes four.
    EXPECT_EQ(cube->nbVertex(), 26);
    EXPECT_EQ(cube->nbFace(), 24);
    EXPECT_TRUE(isClosedSolid(*cube));
    // The corner at 10, 10, 10 moves to the mean of its three edge midpoints, 20 / 3 on each axis.
    EXPECT_TRUE(isNear(cube->vertices[6].local, vector3dDef{20, 20, 20} / 3));

    const obj3dPtr grid = sampleGrid(4);
    ASSERT_TRUE(smoothObj3d(*grid));
    EXPECT_TRUE(isSoundMesh(*grid));
    // With an edge missing the refinement must refuse and leave the 16 faces of the first pass
    // untouched.
    grid->segments.pop_back();
    EXPECT_FALSE(smoothObj3d(*grid));
    EXPECT_EQ(grid->nbFace(), 16);
}

} // namespace
} // namespace vandrel
