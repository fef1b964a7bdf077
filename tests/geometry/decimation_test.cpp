/*
 * Tests the reduction of a mesh by collapsing its cheapest edges one after another. The first
 * tests look at results: shape, borders, materials and texture must survive, and the target counts
 * vertices. The later ones open up the process and compare it with slow reference loops that price
 * each vertex afresh or scan each edge. These work on a link built over the mesh, which has to
 * stay consistent after each collapse and is compacted at the end to drop what was removed.
 */
#include "geometry/builders/flats.h"
#include "geometry/builders/height_mesh.h"
#include "geometry/builders/solids.h"
#include "geometry/decimation/decimate.h"
#include "geometry/decimation/edge_collapse.h"
#include "geometry/editing/triangulate.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"

#include <map>

namespace vandrel {
namespace {

// Waves with everything below -2 cut off, which gives slopes and flat floors in one mesh. The grid
// has side * side vertices, each with one texel shared by the faces around it.
obj3dPtr terrain(int side) {
    std::vector<float> samples;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            samples.push_back(
                static_cast<float>(std::max(8 * std::sin(row / 9.0) * std::cos(column / 13.0), -2.0)));
        }
    }
    const rasterDef texture = sampleTexture(0, 0xFFFFFF, 512);
    return build3dHighField(side, side, samples, 1, &texture);
}

TEST(decimation, aBoxKeepsItsShapeAndReportsEachCollapse) {
    std::vector<std::int64_t> reports;
    const obj3dPtr box =
        edgeCostDecimate(*build3dCube(4, 4, 4), 26, [&](std::int64_t done, std::int64_t total) {
            // A 4 by 4 by 4 box has 5³ - 3³ = 98 vertices, so reaching 26 takes 72 collapses.
            EXPECT_EQ(total, 72);
            // Runs a second decimation inside the first one's callback: neither may disturb the
            // other.
            EXPECT_EQ(edgeCostDecimate(*build3dCube(2, 1, 1), 8)->nbVertex(), 8);
            reports.push_back(done);
        });
    EXPECT_EQ(box->nbVertex(), 26);
    EXPECT_TRUE(isClosedSolid(*box));
    EXPECT_NEAR(meshVolume(*box), 8000, 0.01);
    // There are two more reports than collapses, and the last one has to state the full total.
    EXPECT_EQ(reports.size(), 74U);
    EXPECT_EQ(reports.back(), 72);
}

TEST(decimation, aFlatGridKeepsItsBorderAndFlipsNothing) {
    const obj3dPtr grid = edgeCostDecimate(*build3dGrid(9, 9, false), 0);
    EXPECT_TRUE(isSoundMesh(*grid));
    // 9 by 9 points have 4 * 8 = 32 on the border. Those hold the outline and stay, even though
    // the target of 0 asks for fewer; the 49 inner ones go.
    EXPECT_EQ(grid->nbVertex(), 32);
    EXPECT_EQ(std::ranges::count_if(grid->segments, &segmentDef::isBorder), 32);
    EXPECT_NEAR(meshArea(*grid), 400, 1e-3);
    for (const face3dDef& face : grid->faces) {
        // The sheet is flat, so a normal other than exactly 1 would mean a face turned over.
        EXPECT_EQ(face.normal.local.z, 1);
    }
}

TEST(decimation, aBallEndsAsASolid) {
    // A negative target sets no lower limit. The collapse has to stop by itself while the ball
    // still encloses some volume.
    const obj3dPtr ball = edgeCostDecimate(*build3dSphere(12), -5);
    EXPECT_TRUE(isClosedSolid(*ball));
    EXPECT_LT(ball->nbVertex(), 10);
    EXPECT_EQ(ball->nbVertex() - ball->nbSeg() + ball->nbFace(), 2);
    EXPECT_GT(meshVolume(*ball), 1);
}

TEST(decimation, leavesWhatItMayNotCollapse) {
    const obj3dPtr box = build3dCube(2, 2, 2);
    // The box has 26 vertices. A target equal to that returns its 24 quads as they are, while one
    // above it collapses nothing but still returns the faces as 48 triangles.
    EXPECT_EQ(edgeCostDecimate(*box, 26)->nbFace(), 24);
    EXPECT_EQ(edgeCostDecimate(*box, 27)->nbFace(), 48);
    for (int face = 0; face < box->nbFace(); ++face) {
        // With a different material on each face, every edge is a border between materials and
        // none may collapse.
        box->faces[face].material = {.r = face, .color = face};
    }
    EXPECT_EQ(edgeCostDecimate(*box, 4)->nbVertex(), 26);
    EXPECT_TRUE(isClosedSolid(*edgeCostDecimate(*build3dGrid(5, 5, true), 4)));
}

TEST(decimation, aTerrainDropsToATenthWithoutTearingItsTexture) {
    const obj3dPtr source = terrain(317);
    const obj3dPtr result = edgeCostDecimate(*source, 10400);
    // 316 * 316 cells of two triangles each.
    EXPECT_EQ(source->nbFace(), 199712);
    EXPECT_LE(result->nbFace(), 20000);
    EXPECT_TRUE(isSoundMesh(*result));
    std::map<int, texelDef> texelOfVertex;
    for (const face3dDef& face : result->faces) {
        for (int corner = 0; corner < 3; ++corner) {
            const texelDef texel = face.texturePos[corner];
            // emplace keeps the first texel seen at a vertex and hands it back later, so each
            // further face there is compared with the first one.
            ASSERT_EQ(texelOfVertex.emplace(face.vertexIndexes[corner], texel).first->second, texel);
        }
    }
}

// A mesh of triangles only is made ready in place; it must come out as the plain triangulation makes it:
// planes refreshed, what the renderer wrote cleared, a texture slot without texels dropped, edges found
// afresh. A face of two corners, which triangulation drops, sends the mesh the plain way.
TEST(decimation, preparesAMeshAsTriangulationDoes) {
    for (const bool withPair : {false, true}) {
        const obj3dPtr mesh = sampleSphere(200);
        // Each change leaves something for the preparation to put right: stale planes, render
        // results, a texture slot without texels and edges out of order.
        mesh->vertices[7].local.x += 4;
        mesh->faces[3].visible = true;
        mesh->faces[4].shade = 9;
        mesh->faces[5].textureNumber = 0;
        std::swap(mesh->segments[0], mesh->segments[1]);
        if (withPair) {
            mesh->faces[6].vertexIndexes.resize(2);
        }
        const obj3dPtr expected = dupObj3d(*mesh);
        obj3dTriangulate(*expected);
        // A target above the count collapses nothing.
        const obj3dPtr prepared = edgeCostDecimate(*mesh, mesh->nbVertex() + 1);
        EXPECT_TRUE(sameFaces(prepared->faces, expected->faces)) << withPair;
        EXPECT_TRUE(std::ranges::equal(prepared->segments, expected->segments)) << withPair;
    }
}

// The plain method: before every collapse, price every vertex afresh.
TEST(decimation, theQueueTakesTheCheapestCollapseEachTime) {
    const obj3dPtr plain = sampleSphere(300);
    // Unequal scaling breaks the symmetry of the sphere, which would otherwise give many edges the
    // same cost.
    transformObject(*plain, addScaleMatrix(makeRotateMatrix(10, 20, 30), 1, 1.3F, 0.8F));
    constexpr int collapses = 60;
    // Has to run before the loop below, which collapses the plain mesh in place.
    const obj3dPtr fast = edgeCostDecimate(*plain, plain->nbVertex() - collapses);

    linkObj3dDef link = buildLinkObj3d(*plain);
    for (int step = 0; step < collapses; ++step) {
        // Sorted by cost and then by vertex, so the first entry is the cheapest, and among equal
        // costs the lowest vertex wins.
        std::map<std::pair<float, int>, int> edgeByCostAndVertex;
        for (int vertex = 0; vertex < plain->nbVertex(); ++vertex) {
            if (const auto choice = edgeCostAtVertex(link, vertex)) {
                edgeByCostAndVertex[{choice->cost, vertex}] = choice->edge;
            }
        }
        const auto [cheapest, edge] = *edgeByCostAndVertex.begin();
        ASSERT_TRUE(edgeCostCollapse(link, edge, cheapest.second));
        ASSERT_TRUE(linkObj3dCheck(link));
    }
    // Removed vertices stay in the mesh until this call; comparing earlier would count them in.
    linkObj3dCompact(std::move(link));
    EXPECT_TRUE(
        std::ranges::equal(fast->vertices, plain->vertices, {}, &point3dDef::local, &point3dDef::local));
}

// The pruned pricing of a vertex against each of its edges priced in full, here with the poles' wide fans
// of faces, as they stand and after some collapses have reshaped them.
TEST(decimation, aVertexCostsItsCheapestEdge) {
    const obj3dPtr ball = sampleSphere(300);
    transformObject(*ball, addScaleMatrix(makeRotateMatrix(40, 10, 70), 1.2F, 1, 0.7F));
    linkObj3dDef link = buildLinkObj3d(*ball);
    for (int round = 0; round < 3; ++round) {
        for (int vertex = 0; vertex < ball->nbVertex(); ++vertex) {
            float least = std::numeric_limits<float>::infinity();
            int newestOfLeast = noEdge;
            for (const int edge : link.vertices[vertex].edges) {
                // With <= a later edge replaces an equal one, so the last of the cheapest is the
                // one remembered.
                if (const float cost = edgeCollapseCost(link, edge, vertex); cost <= least) {
                    least = cost;
                    newestOfLeast = edge;
                }
            }
            if (const std::optional<cheapestEdgeDef> cheapest = cheapestEdge(link, vertex)) {
                ASSERT_EQ(cheapest->cost, least) << "vertex " << vertex << " in round " << round;
                // The cost has to agree even when no edge is named; the edge is compared just when
                // there is one.
                if (cheapest->edge != noEdge) {
                    ASSERT_EQ(cheapest->edge, newestOfLeast) << "vertex " << vertex << " in round " << round;
                }
            }
        }
        // Collapsing about every seventh vertex reshapes the fans, so the next round prices a
        // different mesh.
        for (int vertex = 0; vertex < ball->nbVertex(); vertex += 7) {
            if (const auto choice = edgeCostAtVertex(link, vertex)) {
                ASSERT_TRUE(edgeCostCollapse(link, choice->edge, vertex));
            }
        }
    }
}

// The link keeps normals and seams beside the mesh. Collapses move texels, here beside a seam of the
// texture down the middle of a terrain.
TEST(decimation, theLinkFollowsEveryCollapseOfATexturedMesh) {
    const obj3dPtr mesh = terrain(12);
    for (face3dDef& face : mesh->faces) {
        // Moves v by 7 on one side of a column alone. Faces that meet there now disagree on the
        // texel of a shared vertex, which makes a seam.
        if (face.texturePos[0].u > 128) {
            for (texelDef& texel : face.texturePos) {
                texel.v += 7;
            }
        }
    }
    linkObj3dDef link = buildLinkObj3d(*mesh);
    int collapses = 0;
    for (int vertex = 0; vertex < mesh->nbVertex(); ++vertex) {
        if (const auto choice = edgeCostAtVertex(link, vertex)) {
            ASSERT_TRUE(edgeCostCollapse(link, choice->edge, vertex));
            ASSERT_TRUE(linkObj3dCheck(link)) << "after collapsing vertex " << vertex;
            ++collapses;
        }
    }
    // Guards against a test that passes because hardly any of the 144 vertices could collapse.
    EXPECT_GT(collapses, 20);
}

} // namespace
} // namespace vandrel
