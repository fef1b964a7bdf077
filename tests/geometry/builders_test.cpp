/*
 * Checks the mesh builders by what can be measured on their results: closedness, vertex and face
 * counts, volume, area, normals and index order. A few small outlines and paths feed the solids,
 * the lathe, the skin and the flat meshes, so one area explains many expected volumes. Builders
 * answer unusable input with an empty pointer, which is why the table of solids asserts the
 * pointer before it reads the mesh. Curves and the stored form of polygons are tested first, on
 * their own.
 */
#include "geometry/builders/assembly.h"
#include "geometry/builders/flats.h"
#include "geometry/builders/height_mesh.h"
#include "geometry/builders/lathe.h"
#include "geometry/builders/solids.h"
#include "geometry/builders/sweeps.h"
#include "geometry/curves/float_spline.h"
#include "geometry/operations/mass_properties.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"

#include <climits>

namespace vandrel {
namespace {

// Area 400 and clockwise, whereas lShape runs the other way; the solids built from both must come
// out with positive volume.
polygon2dDef clockwiseSquare() {
    return {{{10, 10}, {10, -10}, {-10, -10}, {-10, 10}}};
}

/// Counter-clockwise, of area 3.
polygon2dDef lShape() {
    return {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}};
}

// Both ends lie on the axis, so turning it gives a full drum of radius 10 and height 20.
polygon2dDef drumProfile() {
    return {{{0, -10}, {10, -10}, {10, 10}, {0, 10}}};
}

// A 2 by 2 square beside the axis. A negative x of -6 spans -6 to -4, which sweeps the same ring
// from the left.
polygon2dDef tubeProfile(float x = 4) {
    return {{{x, -1}, {x + 2, -1}, {x + 2, 1}, {x, 1}}};
}

polygon3dDef pathOf(std::initializer_list<vector3dDef> points) {
    polygon3dDef path;
    for (const vector3dDef point : points) {
        path.addPoint(point);
    }
    return path;
}

polygon3dDef risingPath() {
    return pathOf({{0, 0, 0}, {0, 0, 10}});
}

int smoothFaceCount(const obj3dDef& obj) {
    return static_cast<int>(std::ranges::count(obj.faces, drawMode::phong, &face3dDef::drawFunc));
}

TEST(floatPolygon, chunksHaveTheStoredLayoutAndRefuseFalseCounts) {
    byteWriter out;
    writePolygon2dChunk(out, {{{1, -2}}});
    writePolygon3dChunk(out, pathOf({{1, 2, 3}, {4, 5, 6.5F}}));
    using namespace std::string_view_literals;
    // A chunk is an eight-byte name, a big-endian payload length, a point count and the floats.
    // One flat point takes 4 + 2 * 4 = 12 bytes, two spatial ones 4 + 2 * 12 = 28. The sv suffix
    // keeps the zero bytes, at which a plain C string would end.
    EXPECT_TRUE(asText(out.written())
                    .starts_with("poly2d  \0\0\0\x0C\0\0\0\1\x3F\x80\0\0\xC0\0\0\0poly3d  \0\0\0\x1C"sv));

    byteReader in(out.written());
    EXPECT_EQ(readPolygon2dChunk(readChunk(in)->payload), (polygon2dDef{{{1, -2}}}));
    EXPECT_EQ(readPolygon3dChunk(readChunk(in)->payload)->points.at(1).local, (vector3dDef{4, 5, 6.5F}));

    // A count cut short, a count far beyond the data, and a count of 2 over 12 bytes, where two
    // points need 16 bytes flat or 24 spatial.
    for (const std::string_view damaged : {"\0\0"sv, "\xFF\xFF\xFF\xFF"sv, "\0\0\0\2twelve bytes"sv}) {
        byteReader flat(asBytes(damaged));
        byteReader spatial(asBytes(damaged));
        EXPECT_FALSE(readPolygon2dChunk(flat));
        EXPECT_FALSE(readPolygon3dChunk(spatial));
    }
}

TEST(floatSpline, bezierFollowsTheCurveAtAnyStepCount) {
    const std::array<point2dDef, 4> arch = {{{0, 0}, {0, 100}, {100, 100}, {100, 0}}};
    EXPECT_EQ(bezierSpline2d(arch, 0), (polygon2dDef{{{0, 0}}}));
    // Halfway, the inner points weigh 3/8 each: y is 2 * 3/8 * 100 = 75. Zero steps leave just the
    // start point.
    EXPECT_EQ(bezierSpline2d(arch, 2), (polygon2dDef{{{0, 0}, {50, 75}, {100, 0}}}));
    const polygon2dDef fine = bezierSpline2d(arch, 2000);
    EXPECT_NEAR(fine.points.at(1000).y, 75, 0.05);
    EXPECT_NEAR(fine.points.at(2000).x, 100, 0.05);
}

TEST(floatSpline, catmullRomPassesExactlyThroughItsPoints) {
    const polygon2dDef controls = lShape();
    for (const bool closed : {false, true}) {
        const polygon2dDef curve = catmulSplineToPolygon2d(controls, 7, closed);
        // Six points at 7 steps give 6 * 7 = 42 when closed; open, five spans and the last point
        // give 36.
        ASSERT_EQ(curve.nbPoints(), closed ? 42 : 36);
        for (int i = 0; i < controls.nbPoints(); ++i) {
            EXPECT_EQ(curve.points[i * 7], controls.points[i]);
        }
    }
    // Index 7 is halfway along the closing span from {-10, 10} to {10, 10}: y = (10 + 90 + 90 +
    // 10) / 16 = 12.5.
    EXPECT_EQ(catmulSplineToPolygon2dClosed(clockwiseSquare(), 2).points.at(7), (point2dDef{0, 12.5F}));
    // An open end stands in for its own missing neighbour. At a quarter of the way from 0 to 10
    // that gives (2.5 + 1.875 - 0.3125) / 2 = 2.03125.
    EXPECT_FLOAT_EQ(catmulSplineToPolygon3d(risingPath(), 4, false).points.at(1).local.z, 2.03125F);
    EXPECT_EQ(catmulSplineToPolygon2d(controls, INT_MAX, false).nbPoints(), 0);
}

TEST(builders, solidsAreClosedAndHaveTheirVolume) {
    struct solidDef {
        const char* name;
        obj3dPtr mesh;
        int vertices;
        int faces; // 0 where splitting or merging decides
        double volume;
    };
    // Volumes follow from the outlines: a ring of 12 sides has area 12 / 2 * 100 * sin 30° = 300,
    // times height 20 is 6000, and lShape over a path of 10 is 30. Divisions below one count as
    // one, so {0, -3, 2} gives the 12 vertices and 10 faces of a 1 by 1 by 2 box. The halting path
    // repeats a point and still gets a ring for it: 3 * 6 = 18 vertices.
    const solidDef solids[] = {
        {"box", build3dCube(2, 3, 1), 24, 22, 8000},
        {"box of too few divisions", build3dCube(0, -3, 2), 12, 10, 8000},
        {"fine box", build3dCube(4, 3, 5), 96, 94, 8000},
        {"cylinder", build3dCylinder(0, 12), 24, 14, 6000},
        {"cylinder of rings", build3dCylinder(3, 4), 16, 14, 4000},
        {"sphere", build3dSphere(12), 134, 144, 3931.85},
        {"pyramid", build3dPyramid(clockwiseSquare()), 5, 5, 4000.0 / 3},
        {"concave pyramid", build3dPyramid(lShape()), 7, 8, 10},
        {"extrusion", build3dExtrude(clockwiseSquare(), risingPath(), true), 8, 6, 4000},
        {"split caps", build3dExtrude(lShape(), risingPath(), true), 12, 10, 30},
        {"downward", build3dExtrude(lShape(), pathOf({{}, {0, 0, -5}}), false), 12, 8, 15},
        {"halting", build3dExtrude(lShape(), pathOf({{}, {}, {5, 0, 0}}), false), 18, 14, 15},
        {"open lathe", build3dRotate(drumProfile(), 12), 26, 0, 6000},
        {"closed lathe", build3dClosedRotate(tubeProfile(), 8), 32, 32, 113.137},
        {"closed lathe on the left", build3dClosedRotate(tubeProfile(-6), 8), 32, 32, 113.137},
    };
    for (const auto& [name, mesh, vertices, faces, volume] : solids) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(mesh);
        EXPECT_TRUE(isClosedSolid(*mesh));
        EXPECT_EQ(mesh->nbVertex(), vertices);
        EXPECT_TRUE(faces == 0 || mesh->nbFace() == faces) << mesh->nbFace();
        EXPECT_GT(mesh->nbSeg(), 0);
        EXPECT_EQ(mesh->nbBound(), 1);
        EXPECT_NEAR(meshVolume(*mesh), volume, 0.01);
        // At density 1 the mass equals the volume, which checks a second way of integrating the
        // mesh against the first.
        EXPECT_NEAR(obj3dMassProperties(*mesh, 1).mass, volume, 0.01);
    }
}

TEST(builders, unusableInputBuildsNothing) {
    const polygon2dDef twoPoints = {{{0, 0}, {1, 1}}};
    // Too few points, sides or samples, or counts past the range of int. 65537 * 65537 would wrap
    // to 131073 in 32 bits, a believable size, so the check has to come before the product is
    // used.
    const obj3dPtr refused[] = {
        build3dCube(65536, 65536, 1),
        build3dCube(INT_MAX, INT_MAX, INT_MAX),
        build3dCylinder(INT_MAX, 12),
        build3dCylinder(1, 2),
        build3dSphere(65536),
        build3dSphere(1),
        build3dGrid(65537, 65537, false),
        build3dPyramid(twoPoints),
        build3dBifacesPoly(twoPoints),
        build3dRotate(twoPoints, 12),
        build3dRotate({{{0, 0}, {1, 1}, {0, 0}}}, 12),
        build3dRotate(drumProfile(), INT_MAX),
        build3dClosedRotate(tubeProfile(), 0),
        build3dExtrude(lShape(), pathOf({{}}), false),
        build3dSkin(lShape(), {}),
        build3dHighField(1, 3, std::vector<float>(3), 1, nullptr),
    };
    for (int i = 0; i < countOf(refused); ++i) {
        EXPECT_FALSE(refused[i]) << i;
    }
}

TEST(builders, roundSolidsUseWholeDegreesAndOutwardNormals) {
    const obj3dPtr cylinder = build3dCylinder(1, 7);
    // 360 / 7 is cut to 51 whole degrees: 10 * cos 51° = 6.2932. The exact 51.43° would give 6.23.
    EXPECT_TRUE(isNear(cylinder->vertices[1].local, {6.2932F, 7.7715F, 10}));
    EXPECT_EQ(smoothFaceCount(*cylinder), 7);

    const obj3dPtr sphere = build3dSphere(12);
    // For a closed ball vertices - edges + faces is 2: 134 - 276 + 144.
    EXPECT_EQ(sphere->nbSeg(), 276);
    EXPECT_EQ(smoothFaceCount(*sphere), 144);
    EXPECT_TRUE(isNear(sphere->normals.at(1).local, {0.2588F, 0, 0.9659F}));
}

TEST(builders, flatMeshesFaceTheWayTheirOutlineRuns) {
    // The arguments count points, and 0 is raised to the least usable 2. Three by two points make
    // two cells, and two sides make four faces; the back of a cell lists the same corners in
    // reverse from the same start.
    const obj3dPtr grid = build3dGrid(3, 0, true);
    ASSERT_EQ(grid->nbFace(), 4);
    EXPECT_EQ(grid->vertices[3].local, (vector3dDef{0, 10, 0}));
    EXPECT_EQ(grid->faces[1].vertexIndexes, (cornerArray<int>{2, 4, 5, 3}));
    EXPECT_EQ(grid->faces[3].vertexIndexes, (cornerArray<int>{2, 3, 5, 4}));

    const obj3dPtr sheet = build3dBifacesPoly(lShape());
    ASSERT_EQ(sheet->nbFace(), 4);
    EXPECT_TRUE(isClosedSolid(*sheet));
    // The concave outline splits into two convex pieces per side, the front pieces first and the
    // backs after them.
    EXPECT_EQ(sheet->faces[1].normal.local.z, 1);
    EXPECT_EQ(sheet->faces[2].normal.local.z, -1);
    EXPECT_NEAR(meshArea(*build3dSingleFace(lShape())), 3, 1e-5);
}

TEST(lathe, placesItsProfileAndSmoothsAroundTheAxis) {
    const obj3dPtr drum = build3dRotate(drumProfile(), 12);
    // The open lathe turns about y and moves the profile up by 10 so that it starts at height 0.
    EXPECT_EQ(drum->vertices.back().local, (vector3dDef{0, 20, 0}));
    // Three profile spans by 12 slices would be 36 faces; coplanar lid slices are merged.
    EXPECT_LT(drum->nbFace(), 36);
    for (const face3dDef& face : drum->faces) {
        const bool isSide = std::abs(face.normal.local.y) < 0.5F;
        EXPECT_TRUE(!isSide || face.drawFunc == drawMode::phong);
    }
    // With four slices neighbouring sides meet at 90 degrees, too sharp to be smoothed.
    EXPECT_EQ(smoothFaceCount(*build3dClosedRotate(tubeProfile(), 4)), 0);

    const obj3dPtr tube = build3dClosedRotate(tubeProfile(), 8);
    EXPECT_EQ(tube->vertices[0].local, (vector3dDef{6, 0, -1}));
    // A ring has a hole, so the sum is 0 here: 32 - 64 + 32.
    EXPECT_EQ(tube->nbVertex() - tube->nbSeg() + tube->nbFace(), 0);
    EXPECT_TRUE(isNear(build3dClosedRotate(tubeProfile(-1), 4)->vertices[5].local, {0, 1, -1}));
}

TEST(skin, turnsThePathAlongTheProfileAndKeepsItsHeights) {
    const polygon2dDef diamond = {{{5, 0}, {0, 5}, {-5, 0}, {0, -5}}};
    const obj3dPtr skin = build3dSkin(std::vector{diamond, lShape()}, pathOf({{1, 1, 2}, {3, 1, 7}}));
    EXPECT_TRUE(isSoundMesh(*skin));
    ASSERT_EQ(skin->nbFace(), 10);
    // Ten vertices per level, 0 to 3 from the diamond and 4 to 9 from lShape. The last side closes
    // its own outline, from 9 back to 4, and must not run on into the other one.
    EXPECT_EQ(skin->faces[9].vertexIndexes, (cornerArray<int>{9, 4, 14, 19}));
    // The path moves by 2 in x, and at each corner that shift is turned to run along the outline:
    // {5, 0} goes to {5, -2}, {0, 5} to {2, 5}.
    const vector3dDef upperRing[] = {{5, -2, 7}, {2, 5, 7}, {-5, 2, 7}, {-2, -5, 7}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(isNear(skin->vertices[10 + i].local, upperRing[i]));
    }
}

TEST(heightMesh, centresItsSamplesAndListsEveryEdge) {
    rasterDef heights = {.width = 2, .height = 2, .pixels = {0xFFFFFFFF, 0, 0, 3}};
    const obj3dPtr cell = build3dHighFieldFromRaster(heights, 5, nullptr);
    // Pixels are read as signed, here -1 to 3, and the middle of that range, 1, becomes height 0.
    EXPECT_EQ(cell->vertices[0].local, (vector3dDef{-5, -5, -2}));
    EXPECT_EQ(cell->vertices[3].local, (vector3dDef{0, 0, 2}));

    const rasterDef texture = sampleTexture(0, 0xFFFFFF, 256);
    const obj3dPtr field = build3dHighField(4, 8, std::vector<float>(32), 1, &texture);
    EXPECT_TRUE(isSoundMesh(*field));
    EXPECT_EQ(std::ranges::count_if(field->segments, &segmentDef::isBorder), 20);
    // Each sample covers 256 / 4 = 64 texels across and 256 / 8 = 32 down, so the last cell spans
    // 128 to 192 and 192 to 224.
    EXPECT_EQ(field->faces.back().texturePos, (cornerArray<texelDef>{{128, 224}, {192, 192}, {192, 224}}));
}

TEST(assembly, addingOffsetsEveryIndex) {
    const obj3dPtr target = build3dSphere(4);
    const obj3dPtr source = build3dCylinder(1, 4);
    applySampleTexture(*target);
    applySampleTexture(*source);
    obj3dMove(*source, {}, {0, 0, 1}, {50, 0, 0}, {1, 0, 0});
    const double volume = meshVolume(*target) + 4000;

    obj3dAdd(*target, *source);
    EXPECT_TRUE(isClosedSolid(*target));
    EXPECT_NEAR(meshVolume(*target), volume, 0.01);
    // The sphere holds faces 0 to 15, so 16 is the cylinder's first; the move turned its z
    // direction to x.
    EXPECT_TRUE(isNear(target->faces[16].normal.local, {1, 0, 0}));
    EXPECT_EQ(target->faces.back().textureNumber, 1);
    EXPECT_EQ(target->faces.back().normalIndexes, target->faces.back().vertexIndexes);

    obj3dAdd(*target, *polygon2dTo1FaceObj3d(lShape()));
    // Adding a mesh without edges leaves the sum with no edge list, since a partial one would
    // mislead.
    EXPECT_EQ(target->nbSeg(), 0);
}

} // namespace
} // namespace vandrel
