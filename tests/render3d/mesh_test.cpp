/*
 * Checks the matrix helpers, the mesh routines and the texture mip and bump maps against results
 * worked out by hand or by a slower second method. The mesh tests take small sample meshes, run
 * one routine after another on them and look at the planes, bounds, normals, edges or text that
 * come out. The expected edges are rebuilt from the faces alone by edgesByHashing, which fixes
 * their order as well as their content.
 */
#include "render3d/mesh/face_listing.h"
#include "render3d/mesh/shading.h"
#include "render3d/texture/texture_elem.h"
#include "support/base/scratch_dir.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"

#include <list>

namespace vandrel {
namespace {

/// The edge order that files rely on, by a plain hash table with insertion at the head of each bucket.
trackedVector<segmentDef> edgesByHashing(const obj3dDef& obj) {
    // The bucket count is part of the order: 2 faces give 1 bucket, 12 give 3. The added 1 keeps
    // the modulo below from dividing by zero on a mesh without faces.
    std::vector<std::list<segmentDef>> buckets(obj.nbFace() / 5 + 1);
    for (int index = 0; index < obj.nbFace(); ++index) {
        const face3dDef& face = obj.faces[index];
        for (int corner = 0; corner < face.nbPoints(); ++corner) {
            const int a = face.vertexIndexes[face.previousCorner(corner)];
            const int b = face.vertexIndexes[corner];
            // The sum is the same for (a, b) and (b, a), so both faces of an edge look in the same
            // bucket although they run along it in opposite directions.
            auto& bucket = buckets[(a + b) % buckets.size()];
            const auto known =
                std::ranges::find_if(bucket, [&](const segmentDef& edge) { return edge.joins(a, b); });
            if (known == bucket.end()) {
                // A new edge names its face twice, which is how a border edge looks until a second
                // face turns up.
                bucket.push_front({std::min(a, b), index, std::max(a, b), index});
            } else {
                // A third face on the same edge overwrites the second: faces 0, 1 and 2 on edge
                // (0, 1) leave [0, 2].
                known->face2 = index;
            }
        }
    }
    trackedVector<segmentDef> edges;
    for (const auto& bucket : buckets) {
        edges.insert(edges.end(), bucket.begin(), bucket.end());
    }
    return edges;
}

TEST(Matrix, TurnsAsDocumented) {
    // The translation case fixes the order of a product: the left factor acts first, so the origin
    // moves to (1, 0, 0) and is then turned to (0, 1, 0).
    const std::pair<vector3dDef, vector3dDef> cases[] = {
        {vectorTransform({1, 0, 0}, makeRotateMatrix(90, 0, 0)), {0, -1, 0}},
        {vectorTransform({1, 0, 0}, axeRotate({0, 0, 1}, 90)), {0, 1, 0}},
        {pointTransform({}, matrix4x4Mul(translationMatrix({1, 0, 0}), axeRotate({0, 0, 1}, 90))), {0, 1, 0}},
        {pointTransform({6, 0, 0}, matrixAbout({5, 0, 0}, axeRotate({0, 0, 1}, 90))), {5, 1, 0}},
        {vectorOrtho({1, 1, 1}), {-1, 1, 0}},
        {vectorOrtho({0, 2, 3}), {0, -3, 2}},
        {vectorOrtho({3, 1, 2}), {-2, 0, 3}},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_TRUE(isNear(actual, expected));
    }

    const vector3dDef p = {1, 2, 3};
    matrix3dDef m = makeRotateMatrix(20, 30, 40);
    // Turns about y, then x, then z. The z angle enters negated below, since makeRotateMatrix
    // turns x towards -y where axeRotate turns it towards +y.
    const matrix3dDef aboutYThenX = matrix3x3Mul(axeRotate({0, 1, 0}, 40), axeRotate({1, 0, 0}, 30));
    EXPECT_TRUE(isNear(pointTransform(p, m),
                       pointTransform(p, matrix3x3Mul(aboutYThenX, axeRotate({0, 0, 1}, -20)))));
    EXPECT_TRUE(isNear(pointTransform(p, matrixNorm(addScaleMatrix(m, 2, 3, 4))), pointTransform(p, m)));
    m.t = {4, 5, 6};
    EXPECT_TRUE(isNear(pointTransform(pointTransform(p, m), invertTransform(m)), p));
}

TEST(Matrix, MoveToCarriesPointAndDirection) {
    // The dot product of this vector with itself comes out just over 1, where an arc cosine would
    // give NaN.
    const vector3dDef justOverUnit = {0, 0, 1.0000001F};
    // Across, the same and opposite: in the last two the cross product is zero and yields no axis
    // to turn about.
    for (const vector3dDef to : {vector3dDef{1, 0, 0}, justOverUnit, -justOverUnit}) {
        const matrix3dDef m = matrixMoveTo({1, 2, 3}, justOverUnit, {7, 8, 9}, to);
        EXPECT_TRUE(isNear(pointTransform({1, 2, 3}, m), {7, 8, 9}));
        EXPECT_TRUE(isNear(vectorTransform(justOverUnit, m), to));
    }
}

TEST(Mesh, ACopiedCubeIsWholeAfterItsSourceIsGone) {
    const std::size_t before = gMemInUse();
    obj3dPtr cube = sampleCube();
    applySampleTexture(*cube);
    // The copy is made before the assignment frees the source, so whatever the copy still borrowed
    // from it would dangle in the checks below.
    cube = dupObj3d(*cube);

    EXPECT_EQ(cube->nbSeg(), 12);
    EXPECT_TRUE(std::ranges::none_of(cube->segments, &segmentDef::isBorder));
    for (const face3dDef& face : cube->faces) {
        EXPECT_FLOAT_EQ(vectorLen(face.normal.local), 1);
        EXPECT_FLOAT_EQ(face.D, 10);
        EXPECT_EQ(cube->textureOf(face)->width(), 16);
    }
    for (const point3dDef& vertex : cube->vertices) {
        EXPECT_LE(vectorLen(vertex.local - cube->bounds[0].center.local), cube->bounds[0].radius + 1e-4F);
    }
    cube.reset();
    EXPECT_EQ(gMemInUse(), before);
}

TEST(Mesh, TransformKeepsPlanesAndBoundsFresh) {
    const obj3dPtr ball = sampleSphere(200);
    // Smoothed before the transform, so that there are vertex normals for it to carry along.
    phongObj3d(*ball, 60);
    const double volume = meshVolume(*ball);
    matrix3dDef m = addScaleMatrix(makeRotateMatrix(10, 20, 30), 2, 2, 2);
    m.t = {300, 0, 0};
    transformObject(*ball, m);

    EXPECT_TRUE(isClosedSolid(*ball));
    // Doubling all three axes multiplies the volume by 2 x 2 x 2 = 8.
    EXPECT_NEAR(meshVolume(*ball) / volume, 8, 1e-3);
    EXPECT_TRUE(isNear(obj3dBarycentre(*ball), m.t));
    EXPECT_TRUE(isNear(ball->bounds[0].center.local, m.t, 15));
    EXPECT_TRUE(isNear(ball->normals[0].local, vectorNorm(ball->vertices[0].local - m.t), 0.01F));
}

TEST(Mesh, EdgesComeInTheStoredOrder) {
    const obj3dPtr threeOnOneEdge =
        meshOf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}}, {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}});
    for (const obj3dPtr& obj :
         {sampleCube(), sampleGrid(50), sampleSphere(300), dupObj3d(*threeOnOneEdge), meshOf({}, {})}) {
        EXPECT_EQ(obj->segments, edgesByHashing(*obj));
        EXPECT_EQ(makeSegFaces3d(obj->faces), obj->segments);
    }
}

TEST(Mesh, AHugeFanGetsItsEdgesWithoutAStall) {
    constexpr int rim = 300'000;
    obj3dDef fan;
    for (int vertex = 0; vertex < rim; ++vertex) {
        // Every triangle meets at the hub, vertex 300,000, so comparing each new edge with all
        // those at the hub would take quadratic time. The modulo closes the rim, leaving 300,000
        // rim edges and as many spokes.
        fan.faces.push_back({.vertexIndexes = {vertex, (vertex + 1) % rim, rim}});
    }
    initSegObj3d(fan);
    EXPECT_EQ(fan.nbSeg(), 2 * rim);
}

TEST(Mesh, SmoothingStopsAtCreasesAndParallelFaces) {
    // The cube's faces meet at 90 degrees, beyond the limit of 60, and the grid's are parallel, so
    // neither gets vertex normals.
    for (const obj3dPtr& obj : {sampleCube(), sampleGrid(9)}) {
        phongObj3d(*obj, 60);
        EXPECT_EQ(obj->nbNormal(), 0);
    }

    const obj3dPtr cube = sampleCube();
    applySampleTexture(*cube);
    // This is -269.5 degrees, the same angle as 90.5, so the limit now lies just above the cube's
    // 90.
    phongObj3d(*cube, 90.5F - 360);
    for (const face3dDef& face : cube->faces) {
        EXPECT_EQ(face.drawFunc, drawMode::phong);
        EXPECT_TRUE(
            isNear(cube->normals[face.normalIndexes[2]].local, vectorNorm(cube->cornerPosition(face, 2))));
    }

    flatObj3d(*cube);
    EXPECT_EQ(cube->nbNormal(), 0);
    EXPECT_EQ(cube->faces[0].drawFunc, drawMode::flat);
    EXPECT_TRUE(cube->faces[0].normalIndexes.empty());
}

TEST(Mesh, ListingShowsCornersPlanesAndEdges) {
    const scratchDir folder;
    const obj3dPtr obj =
        meshOf({{0, 0, 2}, {1.23456F, 0, 2}, {0, 20000, 2}, {-1, 0, 2}}, {{0, 1, 2}, {0, 2, 3}});
    const int normal = obj->addNormal({0, 0.6F, 0.8F});
    // Just this face has corner normals, so just its block in the listing has a "norm=" line.
    obj->faces[1].normalIndexes = {normal, normal, normal};

    ASSERT_TRUE(writeAsciiFaces3d("faces.3dt", *obj));
    EXPECT_EQ(fileContents("faces.3dt"), "face 0: nbPoints =3\n"
                                         "  pt=(0, 0, 2)->(1.235, 0, 2)->(0, 2e+04, 2)->\n"
                                         "  face.norm = (0, 0, 1)\n"
                                         "  D=2, norm * pt[i] = \n"
                                         "  segs :(1, 2) [0, 0], (0, 1) [0, 0], (0, 2) [0, 1], \n"
                                         "face 1: nbPoints =3\n"
                                         "  pt=(0, 0, 2)->(0, 2e+04, 2)->(-1, 0, 2)->\n"
                                         "  norm=(0, 0.6, 0.8)->(0, 0.6, 0.8)->(0, 0.6, 0.8)->\n"
                                         "  face.norm = (0, 0, 1)\n"
                                         "  D=2, norm * pt[i] = \n"
                                         "  segs :(2, 3) [1, 1], (0, 3) [1, 1], (0, 2) [0, 1], \n");
    EXPECT_FALSE(writeAsciiFaces3d("missing/faces.3dt", *obj));
}

TEST(MipMap, HalvesDownToASideOfFour) {
    // Halving goes on while the shorter side is over 4: 256 x 8 stops after one step, and 5 x 5
    // still goes down to 2 x 2.
    for (const auto [width, height, levels] : {std::array{4, 4, 1}, {5, 5, 2}, {256, 8, 2}, {256, 256, 7}}) {
        const auto midmap = newMidmap(*newRaster(width, height));
        ASSERT_EQ(midmap->nbLevel(), levels);
        EXPECT_EQ(midmap->levels.back().width, width >> (levels - 1));
    }
    EXPECT_EQ(newMidmap(*newRaster(0, 7)), nullptr);
    // Each channel sums to 510 over the four pixels, and 127.5 is cut to 0x7F.
    EXPECT_EQ(halfRaster({2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}})->at(0, 0), 0x7F7F7FU);
}

TEST(MipMap, MeshesSeeARebuiltTexture) {
    textureElemDef element = newTextureElem("wall", *newRaster(4, 4));
    // Held across the rebuild, as a mesh would hold it. A 4 x 4 texture has one level, so
    // levels[1] exists below only if this very object was refilled.
    const midmapPtr slot = element.midmap;
    element.raster = *newRaster(8, 8, 0x00FF00);
    textureElemRecompute(element);
    EXPECT_EQ(slot->levels[1].at(3, 3), colors::green);
}

TEST(MipMap, BumpMapHoldsClampedSlopes) {
    // Each byte packs the step from the left in its low half and the step from above in its high
    // half: 13 - 10 = 3 gives 0x03, 8 - 10 = -2 gives 0xE0, and 92 and 87 are both held at 7.
    midmapDef midmap = {.levels = {{.width = 2, .height = 2, .pixels = {10, 13, 8, 100}}}};
    midmapToBumpmap(midmap);
    EXPECT_EQ(midmap.levels[0].pixels, (trackedVector<colorIndex>{0x00, 0x03, 0xE0, 0x77}));
}

TEST(Mesh, CoordinatesThatOverflowAPlaneLeaveItFinite) {
    const obj3dPtr cube = sampleCube();
    for (point3dDef& vertex : cube->vertices) {
        // Coordinates of 10 become 3e38, which a float still holds, but a side of 6e38 is past its
        // limit of about 3.4e38.
        vertex.local = vertex.local * 3e37F;
    }
    initObj3dNormal(*cube);
    for (const face3dDef& face : cube->faces) {
        EXPECT_TRUE(isFinite(face.normal.local) && std::isfinite(face.D));
    }
}

} // namespace
} // namespace vandrel
