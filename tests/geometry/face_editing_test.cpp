/*
 * Tests the editing of single faces and edges: splitting, merging, cutting, welding, cleaning up
 * and the queries these rely on. After an edit the mesh must still be sound, and where the shape
 * should survive, area or volume is compared with the value taken before. Several fast paths run
 * beside a plain version written out here, on copies of one mesh, and must give the same faces,
 * edges and index maps. The random tests use fixed seeds, so a failing round can be repeated.
 * Edits change the mesh in place, which is why copies are taken first.
 */
#include "geometry/builders/flats.h"
#include "geometry/builders/lathe.h"
#include "geometry/builders/solids.h"
#include "geometry/editing/cleanup.h"
#include "geometry/editing/collapse.h"
#include "geometry/editing/convex_split.h"
#include "geometry/editing/edge_cut.h"
#include "geometry/editing/edge_finder.h"
#include "geometry/editing/face_merge.h"
#include "geometry/editing/face_subdivide.h"
#include "geometry/editing/face_tests.h"
#include "geometry/editing/triangulate.h"
#include "geometry/queries/incidence.h"
#include "geometry/queries/pixel_tests.h"
#include "geometry/queries/tests_2d.h"
#include "geometry/queries/tests_3d.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"

#include <gmock/gmock.h>

#include <numbers>
#include <numeric>
#include <random>

namespace vandrel {
namespace {

using testing::ElementsAre;

// The corners are numbered 0, 1, 2 and so on, so a corner index and a vertex index mean the same
// in the tests that use this.
obj3dPtr oneFace(const std::vector<vector3dDef>& corners) {
    cornerArray<int> indices(countOf(corners));
    std::iota(indices.begin(), indices.end(), 0);
    return meshOf(corners, {indices});
}

/// A star-shaped outline with a straight corner in every third side, tilted and moved off the origin.
obj3dPtr randomOutline(std::mt19937& random) {
    const int count = 5 + static_cast<int>(random() % 20);
    std::vector<vector3dDef> corners;
    for (int corner = 0; corner < count; ++corner) {
        const float angle = 2 * std::numbers::pi_v<float> * corner / count;
        // The radius runs from 2 to 10 while the angle grows steadily, so the outline turns
        // inwards often but never crosses itself.
        const vector3dDef point = vector3dDef{std::cos(angle), std::sin(angle), 0} * (2.0F + random() % 9);
        if (corner % 3 == 1) {
            // 30% of the way from the last corner to the new one lies on their side and adds a
            // straight corner. Corner 0 never gets here, so there is a last corner to read.
            corners.push_back(vectorLerp(corners.back(), point, 0.3F));
        }
        corners.push_back(point);
    }
    obj3dPtr obj = oneFace(corners);
    matrix3dDef tilt = makeRotateMatrix(random() % 360, random() % 360, random() % 360);
    tilt.t = {30, -20, 10};
    transformObject(*obj, tilt);
    return obj;
}

bool allFacesConvex(const obj3dDef& obj) {
    return std::ranges::all_of(obj.faces, [&](const face3dDef& face) { return is3dFaceConvex(obj, face); });
}

TEST(ConvexSplit, PiecesAreConvexAndCoverTheOutline) {
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const obj3dPtr obj = randomOutline(random);
        const double area = meshArea(*obj);
        // Copied before the split, which changes the mesh in place; both ways of cutting then
        // start from the same outline.
        const obj3dPtr triangles = dupObj3d(*obj);
        concaveFaceToConvexFaces(*obj, 0);
        obj3dTriangulate(*triangles);

        ASSERT_TRUE(isSoundMesh(*obj));
        ASSERT_TRUE(allFacesConvex(*obj));
        ASSERT_NEAR(meshArea(*obj), area, 1e-2);
        ASSERT_NEAR(meshArea(*triangles), area, 1e-2);
        for (const face3dDef& piece : obj->faces) {
            // Rules out slivers, which would pass the test for convexity and hardly show in the
            // total area.
            ASSERT_GT(faceArea(*obj, piece), 1e-4);
        }
    }
}

TEST(ConvexSplit, SeesAReflexCornerBetweenStraightOnesAndJudgesDiagonals) {
    // Corner 4 at {1, 1} is the one that turns inwards, and its neighbours 3 and 5 lie on straight
    // sides. A test that looked at 3 or 5 alone would take the face for convex.
    const obj3dPtr ell = oneFace({{0, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {1, 2}, {1, 3}, {0, 3}});
    const int lifted = ell->addVertex({1, 1, 0.1F});
    const face3dDef& face = ell->faces[0];
    EXPECT_FALSE(is3dFaceConvex(*ell, face));
    // 0 to 4 stays inside and 2 to 6 passes through the notch. 0 to 1 is a side, 2 to 4 runs along
    // one, and 1 to 6 crosses the outline; these three count alike. The last vertex lies 0.1 above
    // the plane.
    EXPECT_EQ(checkEdgeIntersection(*ell, face, 0, 4), diagonalKind::inside);
    EXPECT_EQ(checkEdgeIntersection(*ell, face, 2, 6), diagonalKind::outside);
    EXPECT_EQ(checkEdgeIntersection(*ell, face, 0, 1), diagonalKind::meetsOutline);
    EXPECT_EQ(checkEdgeIntersection(*ell, face, 2, 4), diagonalKind::meetsOutline);
    EXPECT_EQ(checkEdgeIntersection(*ell, face, 1, 6), diagonalKind::meetsOutline);
    EXPECT_EQ(checkEdgeIntersection(*ell, face, 0, lifted), diagonalKind::offPlane);

    const obj3dPtr you = oneFace({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    // Two inward corners need two cuts, and the result counts the faces added. A second call finds
    // a convex face and adds none.
    EXPECT_EQ(concaveFaceToConvexFaces(*you, 0), 2);
    EXPECT_EQ(concaveFaceToConvexFaces(*you, 0), 0);
}

TEST(ConvexSplit, SeesAReflexCornerThatIsGivenTwice) {
    const obj3dPtr you =
        oneFace({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {2, 1}, {1, 1}, {1, 1}, {1, 3}, {0, 3}});
    obj3dTriangulate(*you);
    EXPECT_NEAR(meshArea(*you), 7, 1e-3);

    // One side of this profile lands on the axis, where the slices of each lid meet in repeated vertices.
    const obj3dPtr drum = build3dClosedRotate({.points = {{0, -10}, {10, -10}, {10, 10}, {0, 10}}}, 12);
    const double area = meshArea(*drum);
    obj3dTriangulate(*drum);
    EXPECT_NEAR(meshArea(*drum), area, 1e-2);
}

TEST(ConvexSplit, AddsAnEdgeOnlyAcrossAFace) {
    const obj3dPtr cube = sampleCube();
    // 0 to 1 is already an edge, 0 to 6 runs through the inside of the cube, and 99 names no
    // vertex. 0 to 2 crosses one face and cuts it in two.
    EXPECT_FALSE(addEgde(*cube, 0, 1));
    EXPECT_FALSE(addEgde(*cube, 0, 6));
    EXPECT_FALSE(addEgde(*cube, 0, 99));
    EXPECT_TRUE(addEgde(*cube, 0, 2));
    EXPECT_EQ(cube->nbFace(), 7);
    EXPECT_TRUE(isClosedSolid(*cube));
}

TEST(Triangulation, FansAndFlattensAsTheFacesNeed) {
    // A corner lifted by 0.1 bends the quad enough to be cut in two, while 0.01 still counts as
    // flat.
    for (const auto& [lift, added] : {std::pair{0.1F, 1}, {0.01F, 0}}) {
        EXPECT_EQ(faceToPlanarFace(*oneFace({{0, 0}, {1, 0}, {1, 1, lift}, {0, 1}}), 0), added);
    }
    const obj3dPtr pieces = obj3dTriangleAndQuadrangle(*oneFace({{0, 0}, {2, 0}, {3, 1}, {1, 3}, {-1, 1}}));
    ASSERT_EQ(pieces->nbFace(), 2);
    // The five corners are taken as a fan from corner 0: a quad first, then a triangle for the
    // corner left over.
    EXPECT_THAT(pieces->faces[0].vertexIndexes, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(pieces->faces[1].vertexIndexes, ElementsAre(0, 3, 4));
    EXPECT_TRUE(isSoundMesh(*pieces));
}

TEST(FaceMerge, SimplifyLeavesConvexFacesAndEndsOnTwins) {
    const obj3dPtr ell = sampleGrid(16);
    // These four cells form one quarter of the 4 by 4 grid, which leaves an L of 7500 out of
    // 10000.
    rm3dFaces(*ell, std::array{10, 11, 14, 15});
    simplifyObj3d(*ell);
    EXPECT_TRUE(isSoundMesh(*ell));
    EXPECT_TRUE(allFacesConvex(*ell));
    EXPECT_LE(ell->nbFace(), 4);
    EXPECT_NEAR(meshArea(*ell), 7500, 1e-2);

    // Two faces back to back share all four edges. Merging across any of them would leave no
    // outline, so both have to stay and the loop has to end.
    const obj3dPtr twins = meshOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 1, 2, 3}, {3, 2, 1, 0}});
    simplifyObj3d(*twins);
    EXPECT_EQ(twins->nbFace(), 2);
}

/// Every face, turned to start at its lowest vertex.
faceListDef turnedAlike(const obj3dDef& obj) {
    faceListDef faces(obj.faces.begin(), obj.faces.end());
    for (face3dDef& face : faces) {
        // Merging may start the same outline at another corner. Turning each face to its lowest
        // vertex makes such faces compare equal, and the texels turn along with the corners.
        rotateCorners(face, cornerWithVertex(face, std::ranges::min(face.vertexIndexes)));
    }
    return faces;
}

TEST(FaceMerge, SimplifyGivesTheFacesOfMergingOneByOne) {
    std::mt19937 random(5);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const obj3dPtr plain = round % 2 == 0 ? build3dCube(3, 4, 2) : build3dGrid(7, 6, false);
        if (round % 3 == 0) {
            applySampleTexture(*plain);
        }
        // Zero to seven edits leave merged faces, fans around a middle vertex and odd materials,
        // so that some merges are allowed and others refused.
        for (int edit = 0; edit < round % 8; ++edit) {
            const segmentDef edge = plain->segments[random() % plain->nbSeg()];
            removeEgde(*plain, edge.p1, edge.p2);
            splitFaceMiddle(*plain, plain->nbFace() - 1 - edit * 4);
            plain->faces[random() % plain->nbFace()].material.r = 0;
        }
        const obj3dPtr fast = dupObj3d(*plain);
        simplifyObj3d(*fast);
        // Walks a copy of the edges, because each merge rewrites the mesh's own list. An edge that
        // has gone by its turn is looked up and skipped.
        for (const segmentDef& old : trackedVector<segmentDef>(plain->segments)) {
            if (const int edge = findEdge(*plain, old.p1, old.p2); edge != noEdge) {
                merge3dFaces(*plain, plain->segments[edge].face1, plain->segments[edge].face2);
            }
        }
        ASSERT_TRUE(isSoundMesh(*fast));
        ASSERT_TRUE(std::ranges::equal(turnedAlike(*fast), turnedAlike(*plain), [](auto& a, auto& b) {
            return a.vertexIndexes == b.vertexIndexes && a.texturePos == b.texturePos;
        }));
    }
}

TEST(FaceMerge, SimplifyKeepsBothSidesOfATwoSidedShape) {
    const obj3dPtr you =
        build3dBifacesPoly({.points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}});
    simplifyObj3d(*you);
    EXPECT_TRUE(isClosedSolid(*you));
    // The shape covers 7 on each side. Front and back share their outer edges, and a merge across
    // those would lose both.
    EXPECT_NEAR(meshArea(*you), 14, 1e-3);
}

TEST(FaceMerge, SimplifyLeavesNoStalePlane) {
    // The first triangle has its three corners on one line and so no plane of its own. The merged
    // face has to take a freshly computed plane.
    const obj3dPtr obj = meshOf({{0, 0}, {1, 0}, {2, 0}, {1, 1}}, {{0, 1, 2}, {0, 2, 3}});
    simplifyObj3d(*obj);
    EXPECT_EQ(obj->nbFace(), 1);
    EXPECT_TRUE(isSoundMesh(*obj));

    // So fine that neighbours around the axis count as coplanar.
    EXPECT_TRUE(isSoundMesh(*build3dClosedRotate({.points = {{4, -1}, {6, -1}, {6, 1}, {4, 1}}}, 360)));
}

TEST(FaceMerge, RefusesWhatWouldLoseSomething) {
    const auto twoSquares = [] {
        // The squares share edge 1 to 4, one of seven edges.
        return meshOf({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}, {{0, 1, 4, 5}, {1, 2, 3, 4}});
    };
    obj3dPtr obj = twoSquares();
    // The merged outline keeps vertices 1 and 4 as straight corners, which makes six corners and
    // six edges.
    ASSERT_TRUE(merge3dFaces(*obj, 1, 0));
    EXPECT_EQ(obj->faces[0].nbPoints(), 6);
    EXPECT_EQ(obj->nbSeg(), 6);

    obj = twoSquares();
    obj->faces[1].material.r = 0;
    EXPECT_FALSE(merge3dFaces(*obj, 0, 1));
    // Different materials stop the checked merge above but not the removal of a named edge, given
    // here in either direction.
    EXPECT_TRUE(removeEgde(*obj, 4, 1));

    obj = twoSquares();
    // Once one square is flipped, both run along the shared edge the same way and cannot form one
    // outline. Even the unchecked merge refuses.
    flipFace(obj->faces[1]);
    EXPECT_FALSE(merge3dUncheckFaces(*obj, 0, 1));

    obj = twoSquares();
    applySampleTexture(*obj);
    applySampleTexture(*obj);
    // Two textures were added, and the faces now use different ones. One merged face could keep
    // just one of them, so the edge stays.
    obj->faces[0].textureNumber = 0;
    obj->faces[0].drawFunc = obj->faces[1].drawFunc = drawMode::bump;
    EXPECT_FALSE(removeEgde(*obj, 1, 4));
}

TEST(FaceReplace, KeepsTheEdgesOfNeighboursAndTellsWhereFacesWent) {
    const obj3dPtr cube = sampleCube();
    const trackedVector<segmentDef> before = cube->segments;
    // The repeated 3 and the unknown 99 change nothing. Faces 1 and 3 become four pieces each, so
    // face 2 moves to 5, face 3 starts at 6 and face 4 lands on 10.
    EXPECT_THAT(splitFacesMiddle(*cube, std::array{3, 1, 3, 99}), ElementsAre(0, 1, 5, 6, 10, 11));
    for (int edge = 0; edge < countOf(before); ++edge) {
        // Old edges keep their index and direction, so callers may go on using edge numbers they
        // hold.
        EXPECT_TRUE(cube->segments[edge].joins(before[edge].p1, before[edge].p2));
    }
    EXPECT_EQ(rm3dFaces(*cube, std::array{0})[0], removedFace);
    EXPECT_TRUE(isSoundMesh(*cube));
    // The neighbours of the removed quad lose their partner along its four sides.
    EXPECT_EQ(std::ranges::count_if(cube->segments, &segmentDef::isBorder), 4);
}

/// Replacement as a plain rebuild: a new array of faces, edges found afresh, and each old edge that is still
/// there matched to its fresh one by a search through all of them.
faceMapDef plainReplace(obj3dDef& obj, std::span<const int> faces, const piecesFunc& piecesOf) {
    // An empty optional keeps the face, while a list without pieces removes it. The two must not
    // be confused below.
    std::vector<std::optional<faceListDef>> pieces(obj.nbFace());
    for (const int face : faces) {
        // A face named twice is asked again only if its first answer kept it. This matters for
        // edits that add a vertex and then keep the face, as they add it again.
        if (face >= 0 && face < obj.nbFace() && !pieces[face]) {
            pieces[face] = piecesOf(obj.faces[face]);
        }
    }
    faceMapDef newIndexOf(obj.nbFace());
    std::iota(newIndexOf.begin(), newIndexOf.end(), 0);
    // When nothing is replaced the edges are left exactly as they are, even if disordered or
    // wrong.
    if (std::ranges::none_of(pieces, [](const auto& replaced) { return replaced.has_value(); })) {
        return newIndexOf;
    }
    trackedVector<face3dDef> result;
    for (int face = 0; face < obj.nbFace(); ++face) {
        // A replaced face maps to the first of its pieces, whose index is the number of faces
        // written so far.
        newIndexOf[face] = pieces[face] && pieces[face]->empty() ? removedFace : countOf(result);
        if (!pieces[face]) {
            result.push_back(obj.faces[face]);
        }
        for (const face3dDef& piece : pieces[face].value_or(faceListDef{})) {
            refreshFacePlane(obj, result.emplace_back(piece));
        }
    }
    obj.faces = std::move(result);
    // A mesh without an edge list stays without one.
    if (obj.segments.empty()) {
        return newIndexOf;
    }
    const trackedVector<segmentDef> fresh = makeSegFaces3d(obj.faces);
    std::vector<bool> placed(fresh.size());
    trackedVector<segmentDef> edges;
    for (const segmentDef& old : obj.segments) {
        const auto match =
            std::ranges::find_if(fresh, [&](const segmentDef& edge) { return edge.joins(old.p1, old.p2); });
        // Each fresh edge is used once, so a repeated old edge is dropped the second time, as are
        // edges that join nothing any more.
        if (match != fresh.end() && !placed[match - fresh.begin()]) {
            placed[match - fresh.begin()] = true;
            // The end points keep their old order, and the faces come from the fresh edge, since
            // old face numbers no longer hold.
            edges.push_back({.p1 = old.p1, .face1 = match->face1, .p2 = old.p2, .face2 = match->face2});
        }
    }
    // Edges that are new with the pieces follow behind the old ones, in the order they were found.
    for (int edge = 0; edge < countOf(fresh); ++edge) {
        if (!placed[edge]) {
            edges.push_back(fresh[edge]);
        }
    }
    obj.segments = std::move(edges);
    return newIndexOf;
}

testing::AssertionResult sameMesh(const obj3dDef& a, const obj3dDef& b) {
    const auto samePoints = [](std::span<const point3dDef> p, std::span<const point3dDef> q) {
        return std::ranges::equal(
            p, q, [](const point3dDef& x, const point3dDef& y) { return x.local == y.local; });
    };
    if (!samePoints(a.vertices, b.vertices) || !samePoints(a.normals, b.normals)) {
        return testing::AssertionFailure() << "other vertices or normals";
    }
    if (testing::AssertionResult faces = sameFaces(a.faces, b.faces); !faces) {
        return faces;
    }
    // The common part is compared first, so a failure names the first edge that differs before the
    // counts are looked at.
    for (int edge = 0; edge < std::min(a.nbSeg(), b.nbSeg()); ++edge) {
        if (a.segments[edge] != b.segments[edge]) {
            return testing::AssertionFailure() << "edge " << edge << " differs";
        }
    }
    if (a.nbSeg() != b.nbSeg()) {
        return testing::AssertionFailure() << a.nbSeg() << " edges against " << b.nbSeg();
    }
    return testing::AssertionSuccess();
}

/// Edges as an older edit may leave them: out of order, turned, repeated, missing, or naming no vertex.
void disturbEdges(obj3dDef& obj, std::mt19937& random) {
    std::ranges::shuffle(obj.segments, random);
    for (segmentDef& edge : obj.segments) {
        switch (random() % 8) {
        case 0:
            std::swap(edge.p1, edge.p2);
            break;
        case 1:
            // A face number that fits no face here; replacement has to overwrite it from the faces
            // themselves.
            edge.face1 = edge.face2 = 12345;
            break;
        default:
            break;
        }
    }
    obj.segments.push_back(obj.segments.front());
    obj.segments.erase(obj.segments.begin() + 1);
    // One past the last vertex and, next, one before the first: lookups by vertex have to survive
    // both.
    obj.segments.push_back({.p1 = obj.nbVertex(), .p2 = 0});
    obj.segments.push_back({.p1 = -1, .p2 = 1});
}

TEST(FaceReplace, GivesWhatAPlainRebuildGives) {
    // Pieces that grow, shrink, stay one, keep the face, or add a vertex and then keep it.
    const std::function<std::optional<faceListDef>(obj3dDef&, const face3dDef&)> editsOf[] = {
        [](obj3dDef& obj, const face3dDef& face) -> std::optional<faceListDef> {
            // The first vertex picks the edit, so the same face gets the same treatment in the
            // fast and the plain run.
            switch (face.vertexIndexes[0] % 6) {
            case 0:
                return faceListDef{};
            case 1:
                return std::nullopt;
            case 2:
                obj.addVertex(faceCenter(obj, face));
                return std::nullopt;
            case 3: {
                face3dDef flipped = face;
                reverseCorners(flipped);
                return faceListDef{flipped};
            }
            case 4:
                return faceListDef{pieceOfFace(face, std::array{0, 1, 2})};
            default: {
                const int center = obj.addVertex(faceCenter(obj, face));
                faceListDef fan;
                for (int corner = 0; corner < face.nbPoints(); ++corner) {
                    // The 0 only holds the place of the third corner, which the next statement
                    // points at the new centre vertex.
                    face3dDef piece = pieceOfFace(face, std::array{corner, face.nextCorner(corner), 0});
                    piece.vertexIndexes[2] = center;
                    fan.push_back(piece);
                }
                return fan;
            }
            }
        },
        [](obj3dDef&, const face3dDef&) -> std::optional<faceListDef> { return faceListDef{}; },
        [](obj3dDef&, const face3dDef& face) -> std::optional<faceListDef> {
            // Two copies of one face put the same sides into the mesh twice, so more than two
            // faces can meet at an edge.
            return face.vertexIndexes[1] % 3 == 0 ? std::nullopt : std::optional(faceListDef{face, face});
        },
    };
    const obj3dPtr textured = build3dGrid(6, 5, true);
    applySampleTexture(*textured);
    // Faces whose corners do not fit in themselves.
    const obj3dPtr hexagons =
        meshOf({{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}, {-1, 1}, {1, -1}, {4, 2}, {3, 3}},
               {{0, 1, 2, 3, 4, 5}, {1, 0, 6}, {3, 2, 7, 8, 4}});
    std::mt19937 random(7);
    for (int round = 0; round < 90; ++round) {
        SCOPED_TRACE(round);
        const obj3dPtr meshes[] = {sampleCube(),   build3dSphere(4),    dupObj3d(*textured),
                                   sampleGrid(64), dupObj3d(*hexagons), newObj3d()};
        obj3dPtr plain = dupObj3d(*meshes[round % std::size(meshes)]);
        if (round % 4 == 1 && plain->nbSeg() > 2) {
            disturbEdges(*plain, random);
        }
        if (round % 7 == 3) {
            plain->segments.clear();
        }
        std::vector<int> faces;
        for (int count = static_cast<int>(random() % 12); count > 0; --count) {
            // Draws from -1 up to the number of faces, both ends just out of range. On the empty
            // mesh it can draw nothing but -1 and 0, neither of which exists.
            faces.push_back(static_cast<int>(random() % (plain->nbFace() + 2)) - 1);
        }
        if (round % 3 == 0) {
            std::ranges::sort(faces);
        }
        // Moves to the next edit after each pass over the six meshes, so 90 rounds run the 18
        // pairings five times each.
        const auto& edit = editsOf[round / std::size(meshes) % std::size(editsOf)];
        const obj3dPtr fast = dupObj3d(*plain);
        // The edits add vertices to the copy they work on. Both versions must therefore ask for
        // the faces in the same order, or the new vertices get different numbers.
        const faceMapDef fastMap =
            replace3dFaces(*fast, faces, [&](const face3dDef& face) { return edit(*fast, face); });
        const faceMapDef plainMap =
            plainReplace(*plain, faces, [&](const face3dDef& face) { return edit(*plain, face); });
        EXPECT_EQ(fastMap, plainMap);
        ASSERT_TRUE(sameMesh(*fast, *plain));
    }
}

TEST(FaceSubdivide, InsetScalesOrLifts) {
    const obj3dPtr cube = sampleCube();
    smallFaceMiddle(*cube, 0, 50);
    // Scaling to 50 percent turns the side of 20 into 10, an area of 100.
    EXPECT_NEAR(faceArea(*cube, cube->faces[0]), 100, 1e-3);
    smallFaceMiddle(*cube, 0, 100);
    // At 100 percent there is nothing to shrink, and the face is lifted by one unit instead: 100 *
    // 1 more volume.
    EXPECT_NEAR(meshVolume(*cube), 8100, 1e-2);
}

TEST(EdgeCut, BothFacesGetTheSameTexels) {
    const obj3dPtr obj = meshOf({{0, 0}, {4, 0}, {0, 4}, {0, -4}}, {{0, 1, 2}, {1, 0, 3}});
    applySampleTexture(*obj);
    // u rises by 30 per unit of x along the shared edge, and the two faces list that edge in
    // opposite directions. Points added on it must get the same u from either side.
    obj->faces[0].texturePos = {{0, 0}, {120, 0}, {0, 9}};
    obj->faces[1].texturePos = {{120, 0}, {0, 0}, {0, 9}};
    ASSERT_TRUE(obj3dAddVertex(*obj, 0, 1, 0.25F));
    ASSERT_TRUE(cut3dEgde(*obj, findEdge(*obj, 0, 4), 3));
    EXPECT_TRUE(isSoundMesh(*obj));
    for (const face3dDef& face : obj->faces) {
        for (const int vertex : {4, 5, 6}) {
            EXPECT_EQ(face.texturePos[cornerWithVertex(face, vertex)].u,
                      std::lround(obj->vertices[vertex].local.x * 30));
        }
    }
    // A piece count this large has to be refused before vertices are made for it.
    EXPECT_FALSE(cut3dEgde(*obj, 0, std::numeric_limits<int>::max()));
}

TEST(Collapse, RenumbersAndWeldsSeams) {
    const obj3dPtr cube = sampleCube();
    // Vertex 2 is welded into 6 and disappears, so those above it move down by one: 3 becomes 2
    // and 7 becomes 6.
    EXPECT_THAT(removeEdge(*cube, 2, 6), testing::Optional(ElementsAre(0, 1, removedVertex, 2, 3, 4, 5, 6)));
    EXPECT_TRUE(isClosedSolid(*cube));
    EXPECT_FALSE(removeEdge(*sampleCube(), 0, 6));

    const obj3dPtr seam = meshOf({{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}}, {{0, 1, 2}, {3, 4, 5}});
    // The higher pair goes first: once vertex 5 is gone, 1 and 3 still have their numbers. The six
    // edges of two loose triangles become five, with the diagonal shared.
    obj3dMergeVertex(*seam, 2, 5);
    obj3dMergeVertex(*seam, 1, 3);
    EXPECT_EQ(seam->nbSeg(), 5);
    EXPECT_FALSE(seam->segments[findEdge(*seam, 1, 2)].isBorder());

    const obj3dPtr grid = sampleGrid(400);
    removeSmallEdges(*grid, 12);
    EXPECT_TRUE(isSoundMesh(*grid));
    EXPECT_GT(grid->nbFace(), 0);
    for (const segmentDef& edge : grid->segments) {
        // Welding one short edge moves its neighbours, so the limit is checked on what is left at
        // the end.
        EXPECT_GE(vectorLen(grid->vertices[edge.p1].local - grid->vertices[edge.p2].local), 12);
    }
}

TEST(Cleanup, SeparatesFacesAndRepairsIndices) {
    const obj3dPtr cube = sampleCube();
    applySampleTexture(*cube);
    // Five faces move to the new mesh, and the cube keeps face 1. The map speaks of the cube's own
    // vertices: 0 to 3 are still used there and the other four are gone.
    const auto [top, vertexMap] = newObj3dFromFaces(*cube, std::array{0, 2, 3, 4, 5});
    EXPECT_EQ(top->nbFace(), 5);
    EXPECT_NE(top->textureOf(top->faces[0]), nullptr);
    EXPECT_THAT(vertexMap,
                ElementsAre(0, 1, 2, 3, removedVertex, removedVertex, removedVertex, removedVertex));
    EXPECT_TRUE(isSoundMesh(*top));
    EXPECT_TRUE(isSoundMesh(*cube));

    cube->faces[0].vertexIndexes[0] = 1000;
    cube->faces[0].normalIndexes = {1, 2, 3, 4};
    cube->faces[0].drawFunc = drawMode::phong;
    // The bad index replaced the only use of vertex 3, so that vertex is dropped, and with it two
    // of the four edges. The index itself is reset to 0.
    EXPECT_EQ(obj3dCheck(*cube)[3], removedVertex);
    EXPECT_EQ(cube->faces[0].vertexIndexes[0], 0);
    EXPECT_EQ(cube->faces[0].drawFunc, drawMode::flat);
    EXPECT_EQ(cube->nbSeg(), 2);
}

/// Unless it `mayDestroy`, the edit is one that keeps the shape.
void editAtRandom(obj3dDef& obj, std::mt19937& random, bool mayDestroy) {
    const int face = static_cast<int>(random() % obj.nbFace());
    const int edgeIndex = static_cast<int>(random() % obj.nbSeg());
    // Copied by value, as the edits rewrite the edge list while they still need its end points.
    const segmentDef edge = obj.segments[edgeIndex];
    // The first four edits keep the shape and the last four may lose it, so the order of the list
    // below matters.
    const int choice = static_cast<int>(random() % (mayDestroy ? 8 : 4));
    const std::function<void()> edits[] = {
        [&] { splitFaceMiddle(obj, face); },
        [&] { smallFaceMiddle(obj, face, 60); },
        [&] { cut3dEgde(obj, edgeIndex, 3); },
        [&] { obj3dAddVertex(obj, edge.p2, edge.p1, 0.4F); },
        [&] { removeEgde(obj, edge.p1, edge.p2); },
        [&] { removeVertex(obj, edge.p1); },
        [&] { obj3dMergeVertex(obj, edge.p1, edge.p2); },
        [&] { merge3dFaces(obj, edge.face1, edge.face2); },
    };
    // The result is ignored: an edit that refuses simply leaves the mesh as it was, which is a
    // valid step too.
    edits[choice]();
}

TEST(Editing, RandomEditsKeepEveryKindOfMeshSound) {
    const obj3dPtr textured = sampleCube();
    applySampleTexture(*textured);
    std::mt19937 random(11);
    for (const obj3dPtr& obj :
         {sampleCube(), build3dSphere(5), dupObj3d(*textured), build3dGrid(3, 3, true)}) {
        const double volume = meshVolume(*obj);
        for (int step = 0; step < 120; ++step) {
            // The first 40 steps must also keep the solid closed and its volume unchanged; from
            // then on only soundness is required.
            const bool mayDestroy = step >= 40;
            editAtRandom(*obj, random, mayDestroy);
            ASSERT_TRUE(isSoundMesh(*obj)) << step;
            // Simplifies a copy, so the random edits go on from the detailed mesh and do not start
            // over from a reduced one.
            const obj3dPtr simplified = dupObj3d(*obj);
            simplifyObj3d(*simplified);
            ASSERT_TRUE(isSoundMesh(*simplified)) << step;
            if (!mayDestroy) {
                ASSERT_TRUE(isClosedSolid(*obj)) << step;
                ASSERT_NEAR(meshVolume(*obj), volume, 0.1) << step;
            }
        }
    }
}

TEST(EdgeFinder, AnswersAsOneScanDoes) {
    obj3dPtr twins = sampleGrid(9);
    // Adds turned edges at the end and an edge from a vertex to itself in front. Where a pair
    // occurs twice, the finder has to return the same one as the scan.
    twins->segments.push_back({.p1 = 5, .p2 = 4});
    twins->segments.insert(twins->segments.begin(), {.p1 = 7, .p2 = 7});
    twins->segments.push_back({.p1 = 3, .p2 = 2});
    for (const obj3dPtr& mesh : {sampleSphere(60), sampleCube(), std::move(twins)}) {
        const edgeFinder finder(mesh->segments, mesh->nbVertex());
        // Runs from -1 to one past the last vertex, so numbers outside the mesh are asked for as
        // well.
        for (int a = -1; a <= mesh->nbVertex(); ++a) {
            for (int b = -1; b <= mesh->nbVertex(); ++b) {
                ASSERT_EQ(finder.find(a, b), findEdge(*mesh, a, b)) << a << ", " << b;
            }
        }
    }
    const obj3dPtr cube = sampleCube();
    // Built for vertices 0 to 3 only, the finder has to answer for higher ones without reading
    // past what it holds.
    EXPECT_EQ(edgeFinder(cube->segments, 4).find(5, 6), noEdge);
}

TEST(Queries, AnswerAtTheEndsAndForDegenerateInput) {
    // The nearest point of the endless line would be at x = -5; the answer stops at the segment's
    // end.
    EXPECT_EQ(point2Seg({0, 0}, {10, 0}, {-5, 3}), (pointDef{0, 0}));
    // Three lengths of 4000 multiply to 6.4e10, beyond a 32-bit integer, and the middle must still
    // come out exactly.
    EXPECT_EQ(point2Seg({0, 0}, {4000, 4000}, {4000, 0}), (pointDef{2000, 2000}));
    EXPECT_EQ(segIntersect({0, 0}, {4000, 4000}, {0, 4000}, {4000, 0}), (pointDef{2000, 2000}));
    // The lines meet at {2, 2}, which ends the first segment but lies outside the second.
    EXPECT_FALSE(segIntersect({0, 0}, {2, 2}, {4, 0}, {6, -2}));

    // Overlapping along a line counts as crossing, while sharing just an end point does not,
    // whether the segments go on straight or turn.
    EXPECT_TRUE(segment2dIntersect({0, 0}, {2, 0}, {0, 0}, {4, 0}));
    EXPECT_FALSE(segment2dIntersect({0, 0}, {2, 0}, {2, 0}, {4, 0}));
    EXPECT_FALSE(segment2dIntersect({0, 0}, {2, 0}, {2, 0}, {2, 2}));
    const polygon2dDef diamond = {.points = {{5, 0}, {10, 5}, {5, 10}, {0, 5}}};
    // At y = 5 a line through the point runs exactly through corners of the diamond, where a count
    // of crossings can easily go wrong by one.
    EXPECT_TRUE(pointInPolygon2d({3, 5}, diamond));
    EXPECT_FALSE(pointInPolygon2d({-1, 5}, diamond));
    // The length of the normal is the area itself, 10 * 10 / 2, and not twice that.
    EXPECT_EQ(polygon2dNormal(diamond).z, 50);

    EXPECT_EQ(nearestPointOfSegment({1, 5, 0}, {}, {4, 0, 0}).t, 0.25F);
    // A segment of no length has no direction to divide by, so its one point is the answer.
    EXPECT_EQ(nearestPointOfSegment({1, 5, 0}, {2, 2, 2}, {2, 2, 2}).point, (vector3dDef{2, 2, 2}));
    // Distance from the face's plane is ignored: x = 99 passes because y and z fall within the
    // outline, and y = 11 does not.
    EXPECT_TRUE(pointInFace({99, 1, 1}, *sampleCube(), 3));
    EXPECT_FALSE(pointInFace({10, 11, 1}, *sampleCube(), 3));
    EXPECT_THAT(facesListHaveVertex(*sampleCube(), 0), ElementsAre(5, 2, 1));
    // Three corners on one line define no plane to lay the face out in, so each point comes out as
    // zero.
    EXPECT_THAT(faceToPolygon2d(*oneFace({{0, 0}, {1, 0}, {2, 0}}), 0)->points, testing::Each(point2dDef{}));
}

} // namespace
} // namespace vandrel
