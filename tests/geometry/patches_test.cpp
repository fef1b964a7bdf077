/*
 * Checks curved surfaces made of patches that share control points, and the meshes tessellated
 * from them. Solids are turned into patches and measured again by volume, then single control
 * points are moved to see how the continuity set at a joint carries over to the point on its other
 * side. The continuity test is one running sequence: each step starts from the positions the
 * previous one left.
 */
#include "geometry/patches/patch_builders.h"
#include "geometry/patches/patch_meshes.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"

namespace vandrel {
namespace {

vector3dDef positionOf(const patch3dObjDef& surface, int index) {
    return surface.controlPoints.at(index).local;
}

TEST(patches, buildersReproduceTheirSolid) {
    const obj3dPtr pyramid = meshOf({{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}, {1, 2, 5}},
                                    {{3, 2, 1, 0}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}});
    pyramid->segments.clear();
    struct caseDef {
        patch3dObjPtr surface;
        std::array<int, 3> counts;
        double volume;
    };
    // A cube has 8 corners, 2 controls on each of 12 edges and 4 inside each of 6 faces: 8 + 24 +
    // 24 = 56. The pyramid has 5 + 16 + 4 for its base and 1 for each triangle, 29. Its volume is
    // 36 * 5 / 3 = 60.
    const caseDef cases[] = {{patch3dCube(10, {1, 2, 3}), {56, 6, 12}, 1000},
                             {obj3dToPatch3d(*sampleCube(10)), {56, 6, 12}, 1000},
                             {obj3dToPatch3d(*pyramid), {29, 5, 8}, 60}};
    for (const auto& [surface, counts, volume] : cases) {
        EXPECT_EQ((std::array{surface->nbControlPoint(), surface->nbPatch(), surface->nbJoint()}), counts);
        const obj3dPtr mesh = patch3dToObj3d(*surface, 8);
        EXPECT_TRUE(isSoundMesh(*mesh));
        // Eight steps give 8 * 8 = 64 faces on a quadrangle and on a triangle alike.
        EXPECT_EQ(mesh->nbFace(), 64 * surface->nbPatch());
        EXPECT_NEAR(meshVolume(*mesh), volume, 0.01);
        const obj3dPtr net = patch3dWrapToObj3d(*surface);
        EXPECT_TRUE(isClosedSolid(*net));
        EXPECT_NEAR(meshVolume(*net), volume, 0.01);
    }
}

TEST(patches, everyJointOfACubeKnowsTheRowsBesideIt) {
    const patch3dObjPtr cube = patch3dCube(10, {});
    EXPECT_EQ(cube->joints[4].neighboursA, (controlRowDef{48, 30, 18, 8}));
    EXPECT_EQ(cube->joints[10].neighboursB, (controlRowDef{42, 46, 50, 54}));
    // The two builders space their controls differently, a quarter of the edge against a third, so
    // sizes 10 and 7.5 both give 2.5.
    for (const patch3dObjDef& surface : {*cube, *obj3dToPatch3d(*sampleCube(7.5F))}) {
        for (const patch3dJointDef& joint : surface.joints) {
            for (int k = 0; k < 4; ++k) {
                const vector3dDef a = positionOf(surface, joint.neighboursA[k]);
                const vector3dDef b = positionOf(surface, joint.neighboursB[k]);
                EXPECT_NEAR(vectorLen(a - positionOf(surface, joint.shared[k])), 2.5, 1e-4);
                EXPECT_NEAR(vectorLen(a - b), 2.5 * std::sqrt(2), 1e-4);
            }
        }
    }
}

TEST(patches, continuityTiesTheNeighboursAcrossAJoint) {
    const patch3dObjPtr cube = patch3dCube(8, {});
    const obj3dPtr mesh = patch3dToObj3d(*cube, 4);
    // Points 5 and 17 face each other across point 4, at (-4, 2, 4).
    patch3dChangeContinuity(*cube, 4, patchContinuity::c1);
    // Both points keep their distance of 2 from point 4 but line up along the averaged direction,
    // so 17 moves by -1.4142 in x and z.
    EXPECT_TRUE(isNear(positionOf(*cube, 17), {-5.4142F, 2, 2.5858F}));
    patch3dMoveCtrlPt(*cube, 5, {6, 2, 4});
    // c1 ties only the direction: point 5 is now 10 away, while 17 stays at distance 2 on the
    // opposite side.
    EXPECT_TRUE(isNear(positionOf(*cube, 17), {-6, 2, 4}));

    patch3dChangeContinuity(*cube, 4, patchContinuity::c2);
    // c2 ties the lengths too, starting from their mean: (10 + 2) / 2 = 6, and -4 + 6 = 2.
    EXPECT_TRUE(isNear(positionOf(*cube, 5), {2, 2, 4}));
    patch3dMoveCtrlPt(*cube, 17, {-5, 0, 1});
    EXPECT_TRUE(isNear(positionOf(*cube, 5), {-3, 4, 7}));

    patch3dChangeContinuity(*cube, 4, patchContinuity::c0);
    patch3dMoveCtrlPt(*cube, 17, {});
    EXPECT_TRUE(isNear(positionOf(*cube, 5), {-3, 4, 7}));

    updatePatch3dObj(*mesh, *cube, 4);
    EXPECT_TRUE(isSoundMesh(*mesh));
    EXPECT_EQ(meshVolume(*mesh), meshVolume(*patch3dToObj3d(*cube, 4)));
}

TEST(patches, continuityPassesByBordersAndTriangles) {
    const obj3dPtr roof = meshOf({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {3, 3, 3}}, {{0, 1, 2}, {2, 1, 3}});
    for (const patch3dObjDef& before : {*patch3dSingle(10, {}), *obj3dToPatch3d(*roof)}) {
        patch3dObjDef after = before;
        // The range starts one before the first control point and ends one past the last, so
        // indexes that name no point must be ignored as well.
        for (int index = -1; index <= after.nbControlPoint(); ++index) {
            patch3dChangeContinuity(after, index, patchContinuity::c2);
        }
        EXPECT_TRUE(std::ranges::equal(after.controlPoints, before.controlPoints, {}, &point3dDef::local,
                                       &point3dDef::local));
    }
}

TEST(patches, aBareGridFacesAwayFromItsTessellation) {
    const patch3dObjPtr single = patch3dSingle(10, {});
    std::array<vector3dDef, 16> controls;
    std::ranges::transform(single->controlPoints, controls.begin(), &point3dDef::local);
    const obj3dPtr grid = build3dPatch(controls, 2, 3);
    EXPECT_EQ(grid->nbFace(), 6);
    // Three steps make rows of 4 vertices, so vertex 4 opens the second of three rows, halfway
    // along x.
    EXPECT_TRUE(isNear(grid->vertices[4].local, {0, 5, 5}));
    EXPECT_TRUE(isNear(grid->faces[0].normal.local, {0, 0, -1}));
    EXPECT_TRUE(isNear(patch3dToObj3d(*single, 1)->faces[0].normal.local, {0, 0, 1}));
}

} // namespace
} // namespace vandrel
