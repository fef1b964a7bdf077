/*
 * Checks the mass, centre and inertia computed from meshes, and the texels that plane, cylinder
 * and sphere projections write into faces. Each test builds a small mesh, places it, runs the
 * operation and compares the result with values that follow from simple geometry. Projections
 * change the mesh itself, its texture list as well as its faces, so repeated calls on one mesh
 * build on each other.
 */
#include "geometry/builders/assembly.h"
#include "geometry/builders/flats.h"
#include "geometry/builders/solids.h"
#include "geometry/operations/mass_properties.h"
#include "geometry/operations/texture_projection.h"
#include "render3d/texture/midmap.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"

#include <numeric>

namespace vandrel {
namespace {

constexpr textureProjectionDef fromAbove = {.normal = {0, 0, 2}, .up = {3, 0, 0}};

midmapPtr squareTexture(int side) {
    return newMidmap(sampleTexture(0, 0xFFFFFF, side));
}

// Lists first up to nbFace() - 1. first must not exceed nbFace(), or the negative size becomes a
// huge one.
std::vector<int> facesFrom(const obj3dDef& obj, int first = 0) {
    std::vector<int> faces(obj.nbFace() - first);
    std::iota(faces.begin(), faces.end(), first);
    return faces;
}

TEST(massProperties, cubeOffTheOriginEitherWayRound) {
    const obj3dPtr cube = sampleCube(2);
    transformObject(*cube, translationMatrix({1, 2, 3}));
    // Naming vertex 1 twice leaves this face without area, so it must add nothing to the result.
    addFlatFace(*cube, {0, 1, 1});
    for (const float sign : {1.0F, -1.0F}) {
        const massPropertiesDef result = obj3dMassProperties(*cube, 1);
        EXPECT_FLOAT_EQ(result.mass, sign * 8);
        EXPECT_TRUE(isNear(result.center, {1, 2, 3}));
        for (int axis = 0; axis < 3; ++axis) {
            // A solid cube's moment about its centre is m * s * s / 6, here 8 * 4 / 6 = 16 / 3,
            // and it takes the sign of the mass.
            EXPECT_TRUE(isNear(result.inertia[axis], matrix3dDef{}.rows[axis] * (sign * 16 / 3)));
        }
        for (face3dDef& face : cube->faces) {
            std::ranges::reverse(face.vertexIndexes);
        }
        initObj3dNormal(*cube);
    }
    EXPECT_EQ(obj3dMassProperties(*build3dGrid(2, 2, true), 1).center, vector3dDef{});
}

TEST(massProperties, tensorTurnsWithTheBody) {
    const obj3dPtr brick = sampleCube(1);
    transformObject(*brick, addScaleMatrix({}, 1, 2, 3));
    matrix3dDef place = makeRotateMatrix(20, 35, 50);
    place.t = {1, -2, 0.5F};
    transformObject(*brick, place);

    const massPropertiesDef result = obj3dMassProperties(*brick, 2);
    // The 1 by 2 by 3 brick at density 2 has mass 12, so the moments are 12 / 12 times 4 + 9, 1 +
    // 9 and 1 + 4.
    const vector3dDef principalMoments = {13, 10, 5};
    for (int axis = 0; axis < 3; ++axis) {
        const vector3dDef turned = vectorTransform(matrix3dDef{}.rows[axis], place);
        EXPECT_TRUE(
            isNear(vectorTransform(turned, {.rows = result.inertia}), turned * principalMoments[axis]));
    }
}

TEST(planeProjection, fillsTheTextureWhereverAndHoweverSmallTheFaceIs) {
    const midmapPtr texture = squareTexture(80);
    for (const auto& [size, shift] :
         {std::pair{1.0F, 0.0F}, {1.0F, 1000.0F}, {1.0F, -1000.0F}, {1.0F / 32, 0.0F}}) {
        const obj3dPtr sheet = build3dGrid(2, 2, false);
        textureProjectionDef projection = fromAbove;
        projection.origin = {shift, shift, 7};
        transformObject(*sheet, addScaleMatrix(translationMatrix({shift, shift, 0}), size, size / 2, 1));
        texturePlaneObj3d(*sheet, texture, facesFrom(*sheet), projection);
        // The long side spans all 80 texels, ending at the last one, 79. The short side takes 40,
        // centred from 20 to 60.
        EXPECT_EQ(sheet->faces[0].texturePos, (cornerArray<texelDef>{{0, 20}, {79, 20}, {79, 60}, {0, 60}}));
    }
}

TEST(planeProjection, touchesOnlyTheListedFacesAndReusesItsSlot) {
    const obj3dPtr sheet = build3dGrid(3, 3, false);
    const midmapPtr texture = squareTexture(16);
    const std::vector<int> faces = {1, 0};
    // up is almost parallel to normal and gives no usable direction in the plane, so no texture
    // may be added.
    texturePlaneObj3d(*sheet, texture, faces, {.normal = {0, 0, 1}, .up = {0, 0.01F, 1}});
    EXPECT_EQ(sheet->nbTexture(), 0);

    // The null entry holds slot 0, so the texture gets slot 1 and the second call must find it
    // there.
    sheet->textures = {nullptr};
    texturePlaneObj3d(*sheet, texture, faces, fromAbove);
    texturePlaneObj3d(*sheet, texture, faces, {.normal = {0, 0, 1}, .up = {1, 0, 0}, .scale = -1});
    EXPECT_EQ(sheet->nbTexture(), 2);
    EXPECT_EQ(sheet->faces[0].textureNumber, 1);
    EXPECT_EQ(sheet->faces[0].texturePos, cornerArray<texelDef>(4, {8, 8}));
    EXPECT_EQ(sheet->faces[2].drawFunc, drawMode::flat);
    EXPECT_EQ(obj3dVertexOfFaceList(*sheet, faces), (std::vector{0, 1, 2, 3, 4, 5}));
}

TEST(cylinderProjection, runsOnceAroundEvenWithALeaningUpVector) {
    for (const vector3dDef up : {vector3dDef{1, 0, 0}, vector3dDef{1, 0, 2}}) {
        const obj3dPtr drum = build3dCylinder(1, 12);
        transformObject(*drum, matrix4x4Mul(axeRotate({0, 0, 1}, 10), translationMatrix({0, 0, 500})));
        textureCylinderObj3d(*drum, squareTexture(360), facesFrom(*drum, 2),
                             {.normal = {0, 0, 1}, .up = up, .origin = {0, 0, 500}});
        for (int side = 0; side < 12; ++side) {
            const cornerArray<texelDef>& texels = drum->faces[2 + side].texturePos;
            // One texel is one degree: each side covers 30, after a turn of 10. The last side runs
            // from 340 to 370, past the width, because wrapping to 10 would stretch the picture
            // backwards across it.
            EXPECT_NEAR(texels[1].u, 30 * side + 10, 1);
            EXPECT_NEAR(texels[0].u, 30 * side + 40, 1);
            EXPECT_EQ(texels[1].v, 359);
            EXPECT_EQ(texels[2].v, 1);
        }
        textureCylinderObj3d(*drum, squareTexture(360), std::vector{0}, fromAbove);
        EXPECT_EQ(drum->faces[0].texturePos[0].v, 180);
    }
}

TEST(sphereProjection, mapsLongitudeAndLatitude) {
    const obj3dPtr ball = build3dSphere(4);
    applySampleTexture(*ball);
    textureSphereObj3d(*ball, squareTexture(64));
    EXPECT_EQ(ball->nbTexture(), 1);
    const face3dDef& belowEquator = ball->faces[11];
    // The texels below belong to vertex 8 only, so a change in face or vertex numbering stops the
    // test here.
    ASSERT_EQ(belowEquator.vertexIndexes[1], 8);
    EXPECT_NEAR(belowEquator.texturePos[1].u, 48, 1);
    EXPECT_NEAR(belowEquator.texturePos[1].v, 32, 1);
}

} // namespace
} // namespace vandrel
