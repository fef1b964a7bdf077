/*
 * Follows a blob, a sum of sphere and box fields cut at a threshold, on its way to a closed mesh:
 * the field itself, the grid that samples it, the faces made from the grid, and the test of
 * whether a surface can exist at all. The last tests read blobs from text and from chunks. Random
 * blobs come from numbered seeds, which a failure prints.
 */
#include "base/core/random.h"
#include "generators/blob/blob_files.h"
#include "generators/blob/blob_grid.h"
#include "generators/blob/blob_mesh.h"
#include "support/base/damage.h"
#include "support/base/scratch_dir.h"
#include "support/generators/chunk_bytes.h"
#include "support/render3d/mesh_check.h"

namespace vandrel {
namespace {

using namespace std::string_literals;

blobComponentDef sphere(vector3dDef centre, float radius) {
    return {.centre = centre, .radius = radius, .strength = 2};
}

constexpr blobComponentDef box = {.type = blobShape::box, .halfSize = {1, 2, 3}, .strength = 1};

blobDef randomBlob(std::uint32_t seed) {
    vdSrand(seed);
    const auto upTo = [](int limit) { return static_cast<float>(vdRand() % limit); };
    blobDef blob = {.threshold = 0.7F};
    while (blob.count() < 5) {
        blobAddComponent(blob, sphere({upTo(40), upTo(40), upTo(40)}, 8 + upTo(10)));
    }
    return blob;
}

TEST(Blob, FieldAndExtentOfSpheresAndBoxes) {
    blobDef blob = {.components = {sphere({}, 2), box}};
    EXPECT_EQ(blobExtent(blob).max, (vector3dDef{2, 2, 3}));
    // Each field is strength * (1 - d * d / (r * r)). The sphere gives 2 * (1 - 0.25 / 4) = 1.875
    // and the box, measured along x, 1 - 0.25 / 1 = 0.75.
    EXPECT_FLOAT_EQ(blobFunction({0.5, 0, 0}, blob), 1.875 + 0.75);
    blobDelComponent(blob, 2);
    blobDelComponent(blob, -1);
    blobDelComponent(blob, 0);
    // A box goes by the axis with the largest distance, not the largest share of its half size:
    // 0.9 along y gives 1 - 0.81 / 4 = 0.7975, though x has used up more of its own.
    EXPECT_FLOAT_EQ(blobFunction({0.5, 0.9, 0}, blob), 0.7975);
    EXPECT_EQ(blobFunction({1.5, 0, 0}, blob), 0);
    // Along x this is 1 - 1 = 0; along y it would be 0.75.
    EXPECT_EQ(blobFunction({1, 1, 0}, blob), 0) << "x decides a tie";
}

TEST(Blob, SphereBecomesAClosedSmoothBall) {
    blobDef blob = {.threshold = 0.7F, .components = {sphere({}, 16)}};
    const obj3dPtr ball = blobPolygonize(blob, 8);
    const obj3dPtr preview = blobQuickPolygonize(blob, 8);
    ASSERT_EQ(ball->nbVertex(), 54);
    EXPECT_EQ(ball->nbFace(), 104);
    for (int i = 0; i < ball->nbVertex(); ++i) {
        const vector3dDef point = ball->vertices[i].local;
        // The field falls to the threshold where 2 * (1 - d * d / 256) = 0.7, at d = 12.9.
        EXPECT_NEAR(vectorLen(point), 12.9, 0.01);
        EXPECT_TRUE(isNear(ball->normals[i].local, vectorNorm(point), 0.01F));
        EXPECT_EQ(preview->vertices[i].local, point);
    }
    for (const obj3dDef* mesh : {ball.get(), preview.get()}) {
        EXPECT_TRUE(isClosedSolid(*mesh));
        EXPECT_TRUE(std::ranges::all_of(mesh->faces, [](const face3dDef& face) { return face.D > 0; }));
    }
    // These are the exact field values at (8, 8, 8) and (8, 8, 0). A sample equal to the threshold
    // counts as inside, or the face count at 1.0 would drop.
    for (const float onASample : {0.5F, 1.0F}) {
        blob.threshold = onASample;
        EXPECT_EQ(blobPolygonize(blob, 8)->nbFace(), 104);
        EXPECT_TRUE(isClosedSolid(*blobPolygonize(blob, 8)));
    }
}

TEST(Blob, SeveralPiecesInOneCubeLeaveNoHoles) {
    // The spheres sit on opposite corners of one grid cube and stay apart: each holds a single
    // sample and becomes 8 faces.
    const obj3dPtr pair = blobPolygonize({0.7F, {sphere({}, 8), sphere({8, 8, 8}, 8)}}, 8);
    EXPECT_EQ(pair->nbFace(), 16);
    EXPECT_TRUE(isClosedSolid(*pair));
    for (int seed = 1; seed <= 60; ++seed) {
        const obj3dPtr mesh = blobPolygonize(randomBlob(seed), 6);
        EXPECT_TRUE(isClosedSolid(*mesh)) << seed;
        EXPECT_GT(meshVolume(*mesh), 0) << seed;
    }
}

TEST(Blob, GridSamplesEqualThePlainField) {
    blobDef blob = randomBlob(7);
    blobAddComponent(blob, {.type = blobShape::box, .halfSize = {2, 20, 20}, .strength = 1});
    const blobGrid grid = blobGrid::sample(blob, 1.5F).value();
    const auto [nx, ny, nz] = grid.counts();
    // z runs fastest: with ny = 4 and nz = 5, index 47 is the point {2, 1, 2}, as (2 * 4 + 1) * 5
    // + 2 = 47.
    for (int i = 0; i < nx * ny * nz; ++i) {
        ASSERT_EQ(grid.sampleAt(i), blobFunction(grid.pointAt({i / nz / ny, i / nz % ny, i % nz}), blob));
    }
}

TEST(Blob, ImpossibleGridsGiveNoFaces) {
    const std::pair<float, float> radiusAndStep[] = {{16, 0}, {16, -8}, {16, 1e-9F},   {16, 0.01F},
                                                     {3, 8},  {-16, 8}, {INFINITY, 8}, {NAN, 8}};
    for (const auto& [radius, step] : radiusAndStep) {
        EXPECT_EQ(blobPolygonize({0.7F, {sphere({}, radius)}}, step)->nbFace(), 0) << radius << " " << step;
    }
    EXPECT_EQ(blobQuickPolygonize({}, 8)->nbFace(), 0);

    // A radius below 0 is what a file may hold: its field is that of the radius above 0, which the grid
    // holds only where other components span it.
    for (const float beside : {0.0F, 100.0F}) {
        buildFault fault{};
        // The wide sphere's 0.5 alone stays below the threshold of 0.7, so a surface needs the
        // field of the small one, and at 100 the grid no longer reaches that.
        const blobDef blob = {0.7F,
                              {sphere({}, -3), {.centre = {beside, 0, 0}, .radius = 16, .strength = 0.5F}}};
        EXPECT_EQ(blobPolygonize(blob, 1, &fault)->nbFace() > 0, beside == 0) << beside;
        EXPECT_EQ(fault, beside == 0 ? buildFault::unnamed : buildFault::negativeSize) << beside;
    }
    // Where the rest of the blob has a surface, such a component takes nothing from it: the blob builds.
    const blobComponentDef body = {.radius = 16, .strength = 2};
    const blobComponentDef carving = {.centre = {100, 0, 0}, .radius = -3, .strength = -2};
    for (const blobDef& blob : {blobDef{0.7F, {body, carving}}, blobDef{0.7F, {carving, body}}}) {
        buildFault fault{};
        EXPECT_GT(blobPolygonize(blob, 8, &fault)->nbFace(), 0);
        EXPECT_EQ(fault, buildFault::unnamed);
    }
}

/// Whether the plain field, sampled over every component's reach and at every centre, lies on both sides of
/// the threshold.
bool sampledAcrossThreshold(const blobDef& blob, float step) {
    bool inside = false;
    bool outside = false;
    const auto take = [&](vector3dDef point) {
        (blobFunction(point, blob) >= blob.threshold ? inside : outside) = true;
    };
    extent3dDef reach = {};
    for (const blobComponentDef& component : blob.components) {
        const float size = component.type == blobShape::sphere
                               ? std::abs(component.radius)
                               : std::max({std::abs(component.halfSize.x), std::abs(component.halfSize.y),
                                           std::abs(component.halfSize.z)});
        const vector3dDef half = {size, size, size};
        reach = {vectorMin(reach.min, component.centre - half),
                 vectorMax(reach.max, component.centre + half)};
        // A component smaller than the step could slip between the samples, so its centre is taken
        // as well.
        take(component.centre);
    }
    for (float x = reach.min.x; x <= reach.max.x; x += step) {
        for (float y = reach.min.y; y <= reach.max.y; y += step) {
            for (float z = reach.min.z; z <= reach.max.z; z += step) {
                take({x, y, z});
            }
        }
    }
    return inside && outside;
}

TEST(Blob, OnlyComponentsThatMeetAddUpToASurface) {
    // Each strength of 0.5 is below 0.7 and both together are above it, so a surface needs the
    // reaches to overlap: a distance below 32.
    const auto farApart = [](float distance) {
        return blobDef{
            0.7F,
            {{.radius = 16, .strength = 0.5F}, {.centre = {distance, 0, 0}, .radius = 16, .strength = 0.5F}}};
    };
    EXPECT_FALSE(blobMayHaveSurface(farApart(100)));
    EXPECT_FALSE(blobMayHaveSurface(farApart(-33)));
    EXPECT_TRUE(blobMayHaveSurface(farApart(10)));
    // Their reaches meet only beyond the corners of the boxes around them.
    blobDef diagonal = farApart(0);
    diagonal.components[1].centre = {23, 23, 23};
    EXPECT_FALSE(blobMayHaveSurface(diagonal));
    // A chain meets end to end, though its first and last link never do.
    blobDef chain = farApart(30);
    blobAddComponent(chain, {.centre = {60, 0, 0}, .radius = 16, .strength = 0.5F});
    // A yes means only that a surface is possible: midway between two links the field adds up to
    // 0.12, far from 0.7.
    EXPECT_TRUE(blobMayHaveSurface(chain));
    // Below the threshold is inside where the threshold is not above 0.
    blobDef hollow = {
        -0.7F, {{.radius = 16, .strength = -0.5F}, {.centre = {100, 0, 0}, .radius = 16, .strength = -0.5F}}};
    EXPECT_FALSE(blobMayHaveSurface(hollow));
    hollow.components[1].centre.x = 10;
    EXPECT_TRUE(blobMayHaveSurface(hollow));

    // Each strength is below the threshold, so that a surface needs a group.
    int surfaces = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        vdSrand(seed);
        const auto upTo = [](int limit) { return static_cast<float>(vdRand() % (2 * limit + 1) - limit); };
        // The threshold lies between 0.5 and 1.5 on either side of 0, and each strength below is
        // 0.125 to 0.875 of it.
        blobDef blob = {.threshold = (vdRand() % 2 == 0 ? 1 : -1) * (1 + upTo(4) / 8)};
        while (blob.count() < 4) {
            blobAddComponent(blob, {.type = vdRand() % 3 == 0 ? blobShape::box : blobShape::sphere,
                                    .centre = {upTo(12), upTo(12), upTo(2)},
                                    .radius = upTo(8),
                                    .halfSize = {upTo(6), upTo(6), upTo(6)},
                                    .strength = blob.threshold * (0.5F + upTo(3) / 8)});
        }
        if (sampledAcrossThreshold(blob, 0.5F)) {
            ++surfaces;
            EXPECT_TRUE(blobMayHaveSurface(blob)) << seed;
        }
    }
    EXPECT_GT(surfaces, 30) << "cases that hold the bound to account";
}

TEST(Blob, DescriptionFileSkipsCommentsAndFaultyLines) {
    const scratchDir folder;
    putFile("a.blb", "; two\n0.5 rest\n\n1 2 3 2 5 rest\r\n;9 9 9 9 9\n1 2 3\n1 2 inf 4 5\n6 0 0 2 8\n\n");
    // A line holds the centre, the strength, then the radius. Lines with too few numbers or an
    // infinite one are left out.
    EXPECT_EQ(readBlobFile("a.blb"), (blobDef{0.5F, {sphere({1, 2, 3}, 5), sphere({6, 0, 0}, 8)}}));
    for (const char* text : {"", "0\n1 2 3 4 5\n", "none\n", "0.7"}) {
        putFile("a.blb", text);
        EXPECT_FALSE(readBlobFile("a.blb")) << text;
    }
    EXPECT_FALSE(readBlobFile("missing.blb"));
}

TEST(Blob, ChunkKeepsItsLayoutAndDistrustsItsCount) {
    const blobDef blob = {0.5F, {sphere({}, 1), box}};
    std::string bytes = chunkBytes(write3dBlobChunk, blob);
    // The length 0x50 = 80 is 4 for the threshold, 4 for the count, 12 + 20 for the sphere and 12
    // + 28 for the box, each with its own head of name and length.
    EXPECT_EQ(bytes.substr(0, 32), "blob3d  \0\0\0\x50\x3F\0\0\0\0\0\0\2blobsphr\0\0\0\x14"s);
    EXPECT_EQ(bytes.substr(44, 16), "\x3F\x80\0\0\x40\0\0\0blobbox "s);
    // An unknown chunk is passed over and not counted. insert changes bytes itself, so the checks
    // below run with that chunk in place.
    EXPECT_EQ(readPayload(read3dBlobChunk, bytes.insert(20, "unknown \0\0\0\1?"s)), blob);
    forEachCut(bytes, [](const std::string& cut) { EXPECT_FALSE(readPayload(read3dBlobChunk, cut)); });
    for (const int count : {1, 100}) {
        // Byte 19 is the low end of the count. Both too few and too many against the 2 components
        // held are refused.
        bytes[19] = static_cast<char>(count);
        EXPECT_FALSE(readPayload(read3dBlobChunk, bytes));
    }
}

} // namespace
} // namespace vandrel
