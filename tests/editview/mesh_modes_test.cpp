/*
 * Drives the vertex, face, edge and lattice tools with simulated pointer and key input and checks
 * the mesh that results. The fixture holds one 20-unit cube in a parallel view, so at() turns a
 * world point into a pixel and four pixels make one unit. A test usually picks a tool and a
 * selection with use(), drags or types, then compares counts, volume or positions. Where several
 * edits must each start from the same cube, an undo follows each one, which also keeps the stored
 * face and vertex indexes valid.
 */
#include "document/editing/face_edges_tool.h"
#include "document/editing/object_ops.h"
#include "document/editing/undo.h"
#include "editview/handles.h"
#include "geometry/editing/face_tests.h"
#include "support/editview/view_rig.h"

#include <gtest/gtest.h>

#include <numeric>

namespace vandrel {
namespace {

using enum actionCode;
using enum selectionKind;
using countsDef = std::array<int, 3>;

countsDef countsOf(const obj3dDef& mesh) {
    return {mesh.nbVertex(), mesh.nbFace(), mesh.nbSeg()};
}

/// The box seen along -z at four pixels a unit.
struct meshModes : testing::Test, viewRig {
    meshModes() {
        view.iso = true;
        view.zoom = 4;
    }

    // The copy in savedMesh is taken before any edge is drawn, so it holds the undivided mesh.
    void openFaceTool(editObj3dDef& object, int face) {
        use(faceEdgeAdd, vertices, &object, {0});
        document.faceEdges = {.object = &object, .face = face, .savedMesh = object.mesh};
    }

    // Each pair of neighbouring points becomes one drag, so a chain of n points draws n - 1 edges.
    // Depth 0 is good enough for points on the front face, because a parallel view along z puts
    // every depth on the same pixel.
    void drawEdges(const std::vector<point2dDef>& chain) {
        for (int end = 1; end < countOf(chain); ++end) {
            gui.drag(at({chain[end - 1].x, chain[end - 1].y, 0}), at({chain[end].x, chain[end].y, 0}), 2);
        }
    }

    // The declaration order matters: mesh refers into box, and front and corner are looked up in
    // mesh. They are set once, from the untouched cube, and are not refreshed after an edit.
    editObj3dDef& box = add();
    obj3dDef& mesh = box.mesh;
    const int front = faceToward(mesh, {0, 0, 1});
    const int corner = vertexAt(mesh, {10, 10, 10});
};

TEST_F(meshModes, extrudesAPickedFace) {
    use(faceSelect, faces, &box, {faceToward(mesh, {1, 0, 0})});
    gui.click(at({}));
    EXPECT_EQ(selected(), std::vector{front});
    document.action = faceExtrude;
    // A hundred pixels push the face out by 5 units, and the 33 pixels downward do not count: 20 *
    // 20 * 5 adds 2000 to the volume of 8000. The cap needs 4 new vertices, 4 side faces and 8
    // edges, hence 12, 10 and 20.
    dragBy({100, 100}, 100, 33);
    EXPECT_EQ(countsOf(mesh), (countsDef{12, 10, 20}));
    EXPECT_TRUE(isClosedSolid(mesh));
    EXPECT_NEAR(meshVolume(mesh), 10000, 0.01);
    EXPECT_EQ(document.selection.size(), 5);
    EXPECT_EQ(document.action, faceSelect);
    edit3dUndoSteps(document, 1);
    EXPECT_EQ(mesh.segments, sampleCube()->segments);
    EXPECT_NEAR(meshVolume(mesh), 8000, 1e-6);
}

TEST_F(meshModes, extrudesOnlyWhatIsJoinedToTheOldestFace) {
    const int back = faceToward(mesh, {0, 0, -1});
    // Front and back share no edge, so the first row extrudes the front alone. In the second, two
    // joined faces have a border of 6 edges, which adds 6 vertices, 6 faces and 12 edges. In the
    // third, the right face links front to back although it was selected last; the border then has
    // 8 edges and the depth grows at both ends, from 20 to 30.
    const struct {
        std::vector<int> oldestFirst;
        countsDef counts;
        double volume;
    } cases[] = {
        {{front, back}, {12, 10, 20}, 10000},
        {{front, faceToward(mesh, {1, 0, 0})}, {14, 12, 24}, 25 * 25 * 20},
        {{front, back, faceToward(mesh, {1, 0, 0})}, {16, 14, 28}, 30 * 25 * 20},
    };
    for (const auto& row : cases) {
        use(faceExtrude, faces, &box, row.oldestFirst);
        dragBy({100, 100}, 100, 0);
        EXPECT_EQ(countsOf(mesh), row.counts);
        EXPECT_TRUE(isClosedSolid(mesh));
        EXPECT_NEAR(meshVolume(mesh), row.volume, 0.01);
        edit3dUndoSteps(document, 1);
    }
}

TEST_F(meshModes, scalesAndTiltsFaces) {
    use(faceScale, faces, &box, {front});
    // There is no undo between these drags, so the factors multiply: 1.5 * 0.8 * 0.02 * 1 = 0.024.
    // The typed factor of 10 makes that 0.24, which brings the corner from 10 to 2.4.
    for (const auto& [pixels, text] : {std::pair{30, "1.5"}, {-30, "0.8"}, {-400, "0.02"}, {2, "1"}}) {
        dragBy({500, 100}, pixels, 0);
        EXPECT_EQ(reported, std::string("scale factor :\n") + text);
    }
    key(keys::enter);
    answer({"10"});
    EXPECT_TRUE(isNear(mesh.vertices[corner].local, {2.4F, 2.4F, 10}));
    // Two faces are selected, but only the newer one is turned and stays selected.
    use(faceRotate, faces, &box, {faceToward(mesh, {0, 0, -1}), front});
    gui.press({100, 100});
    gui.moveTo({400, 88});
    // The values fit 0.15 degrees a pixel: 300 pixels give 45, and -12 give -1.8, shown as 358
    // after wrapping round. The small second tilt changes the normal's z by far less than the
    // tolerance below.
    EXPECT_EQ(reported, "rotate face :\nteta1=45\nteta2=358");
    gui.release({400, 88});
    EXPECT_EQ(selected(), std::vector{front});
    EXPECT_NEAR(mesh.faces[front].normal.local.z, std::sqrt(0.5), 0.01);
    EXPECT_TRUE(isSoundMesh(mesh));
}

TEST_F(meshModes, drawnEdgesDivideAFaceAndKeepTheSolidClosed) {
    // A straight cut splits two border edges and adds one: 12 + 2 + 1 = 15. The bent cut leaves a
    // part that is concave at (0, -5), so two more edges are needed to make the pieces convex. In
    // the third row the loose end is dropped, but its vertex on the border stays. In the fourth
    // only the stretch from (10, 0) to the corner divides the face, and the rest of the chain
    // goes.
    const struct {
        std::vector<point2dDef> chain;
        countsDef counts;
    } cases[] = {
        {{{-10, 0}, {10, 0}}, countsDef{10, 7, 15}},
        {{{-10, 5}, {0, -5}, {10, 5}}, countsDef{11, 9, 18}},
        {{{0, 0}, {10, 0}}, countsDef{9, 6, 13}},
        {{{0, 0}, {4, 4}, {10, 0}, {-10, -10}}, countsDef{9, 7, 14}},
    };
    for (const auto& row : cases) {
        openFaceTool(box, front);
        drawEdges(row.chain);
        ed3ddrawFaceProceed(document);
        EXPECT_EQ(countsOf(mesh), row.counts);
        EXPECT_TRUE(isClosedSolid(mesh));
        EXPECT_NEAR(meshVolume(mesh), 8000, 0.01);
        // Six sides of 20 * 20 make 2400. Cutting a face into flat pieces must change neither the
        // area nor the volume.
        EXPECT_NEAR(meshArea(mesh), 2400, 0.01);
        EXPECT_TRUE(std::ranges::all_of(mesh.faces, [&](auto& face) { return is3dFaceConvex(mesh, face); }));
        edit3dUndoSteps(document, 1);
        EXPECT_EQ(countsOf(mesh), (countsDef{8, 6, 12}));
    }
}

TEST_F(meshModes, aFaceThatStartsAtAReflexCornerKeepsItsSide) {
    // An L of area 1600 - 400 = 1200, running counterclockwise, so its normal is +z. Its first
    // three corners turn the other way round the reflex corner at the origin; a normal taken from
    // them alone would point to -z.
    editObj3dDef& shape =
        add(meshOf({{20, 0, 0}, {0, 0, 0}, {0, 20, 0}, {-20, 20, 0}, {-20, -20, 0}, {20, -20, 0}},
                   {{0, 1, 2, 3, 4, 5}}));
    openFaceTool(shape, 0);
    drawEdges({{10, 0}, {10, -20}});
    ed3ddrawFaceProceed(document);
    EXPECT_NEAR(meshArea(shape.mesh), 1200, 0.01);
    // The cut takes off a rectangle 10 wide, but what remains is still an L and needs at least two
    // convex pieces.
    EXPECT_GE(shape.mesh.nbFace(), 3);
    for (const face3dDef& face : shape.mesh.faces) {
        EXPECT_EQ(face.normal.local.z, 1);
    }
}

TEST_F(meshModes, drawnEdgesCanBeMovedRemovedAndCancelled) {
    openFaceTool(box, front);
    drawEdges({{-5, 0}, {5, 0}, {10, 10}});
    document.action = faceEdgeMoveVertex;
    gui.drag(at({5, 0, 0}), at({3, 0, 0}));
    // This drag starts on a corner of the cube, not on a drawn vertex. It must move nothing, which
    // the unchanged volume confirms below.
    gui.drag(at({-10, 10, 0}), at({-3, 3, 0}));
    document.action = faceEdgeDelete;
    // The click hits the middle of the edge from (-5, 0) to (3, 0). Its free end goes with it, so
    // the moved vertex slides down from index 9 to 8.
    gui.click(at({}));
    ASSERT_EQ(countsOf(mesh), (countsDef{9, 6, 13}));
    EXPECT_TRUE(mesh.segments.back().joins(8, corner));
    EXPECT_TRUE(isNear(mesh.vertices[8].local, {3, 0, 10}));
    EXPECT_NEAR(meshVolume(mesh), 8000, 1e-6);
    ed3ddrawFaceCancel(document);
    EXPECT_EQ(countsOf(mesh), (countsDef{8, 6, 12}));
}

TEST_F(meshModes, picksTheNearestVertexInSightAndKeepsTheLastSelected) {
    use(vertexSelect, vertices, &box, {vertexAt(mesh, {-10, -10, -10})});
    // The corners at z = 10 and z = -10 share this pixel, and the one nearer to the eye must win.
    // The second click, with shift, would deselect it, but the last selected vertex has to stay.
    gui.click(at({10, 10, 0}));
    gui.hold({keys::leftShift});
    gui.click(at({10, 10, 0}));
    gui.hold({});
    EXPECT_EQ(selected(), std::vector{corner});
    key(keys::enter);
    answer({"99"});
    key('n');
    EXPECT_EQ(selected(), std::vector{0});

    view.iso = false;
    // Vertices 0 and 1 both lie on the line of sight through the centre. The eye is about 150 from
    // the origin, so the vertex at z = 200 is behind it and cannot be picked.
    use(vertexSelect, vertices, &add(meshOf({{0, 0, 200}, {0, 0, 0}, {30, 0, 0}}, {{0, 1, 2}})), {2});
    gui.click(at({}));
    EXPECT_EQ(selected(), std::vector{1});
}

TEST_F(meshModes, theMirrorPlaneKeepsTheThreeNewestVertices) {
    use(mirrorSelect, vertices, &box, {vertexAt(mesh, {10, 10, -10})});
    document.mirrorTolerance = 0.1F;
    for (const vector3dDef point : {vector3dDef{-10, 10, 10}, {-10, -10, 10}, {10, -10, 10}}) {
        gui.click(at(point));
    }
    EXPECT_EQ(document.selection.size(), 3);
    // This corner was never clicked. It is marked red because it lies in the plane z = 10 through
    // the three newest picks, which would not hold if the first vertex still counted.
    const pointDef mark = at({10, 10, 10});
    EXPECT_EQ(gui.pixel({mark.x - 2, mark.y - 2}), colorToRgb(colors::red));
}

TEST_F(meshModes, movesVerticesFreelyWithFalloffOrAlongAPlane) {
    const int neighbour = vertexAt(mesh, {10, 10, -10});
    document.grabRadius = 40;
    document.pickedPlane = {.normal = {1, 0, 0}};
    // The neighbour is 20 units from the corner and the grab radius is 40, so its share fits 1 -
    // (20 / 40)^2 = 0.75. With the picked normal along x, moving in the plane drops the 4 and
    // moving along the normal drops the 8.
    const struct {
        actionCode action;
        vector3dDef offset;
        float neighbourShare;
    } cases[] = {{vertexMove, {4, 8, 0}, 0},
                 {vertexGrab, {4, 8, 0}, 0.75F},
                 {vertexMoveInPlane, {0, 8, 0}, 0},
                 {vertexMoveAlongNormal, {4, 0, 0}, 0}};
    for (const auto& row : cases) {
        use(row.action, vertices, &box, {corner});
        gui.drag(at({10, 10, 0}), at({14, 18, 0}));
        EXPECT_TRUE(isNear(mesh.vertices[corner].local, vector3dDef{10, 10, 10} + row.offset));
        EXPECT_TRUE(isNear(mesh.vertices[neighbour].local,
                           vector3dDef{10, 10, -10} + row.offset * row.neighbourShare));
        EXPECT_TRUE(isSoundMesh(mesh));
        edit3dUndoSteps(document, 1);
    }
}

TEST_F(meshModes, aTypedMoveSplitsOnlyTheFacesThatItBends) {
    use(vertexMove, vertices, &box, {0, 1, 2, 3, 4, 5, 6, 7});
    key(keys::enter);
    answer({"1", "2", "3"});
    EXPECT_EQ(box.center, (vector3dDef{1, 2, 3}));
    EXPECT_EQ(mesh.nbFace(), 6);
    use(vertexMove, vertices, &box, {corner});
    key(keys::enter);
    // The corner stands at (11, 12, 13), so only its z changes. The two side faces that contain
    // the z direction stay flat; the front face bends and is split, giving 7.
    answer({"11", "12", "20"});
    EXPECT_EQ(mesh.nbFace(), 7);
    EXPECT_TRUE(isClosedSolid(mesh));
}

TEST_F(meshModes, insertsAndSpreadsVertices) {
    use(vertexAdd, vertices, &box, {0});
    // One unit above the edge is 4 pixels, too far to hit it. The next click is 0.75 units or 3
    // pixels away, and the new vertex is put on the edge itself.
    gui.click(at({5, 11, 0}));
    EXPECT_EQ(mesh.nbVertex(), 8);
    gui.click(at({5, 10.75F, 0}));
    EXPECT_EQ(reported, "new vertex :\nx=5\ny=10\nz=10");
    EXPECT_TRUE(isClosedSolid(mesh));
    // Spreading adds a distance instead of multiplying. The drag and the typed 1 together move
    // vertex 8 by 6, from x = 5 to -1, straight away from the corner.
    use(vertexScale, vertices, &box, {8, corner});
    dragBy({100, 100}, 50, 0);
    key(keys::enter);
    answer({"1"});
    EXPECT_TRUE(isNear(mesh.vertices[8].local, {-1, 10, 10}));
}

TEST_F(meshModes, aNormalFollowsItsTipButNeverVanishes) {
    // The reference points into mesh.normals, so no further normal may be added while it is in
    // use.
    const vector3dDef& normal = mesh.normals[mesh.addNormal({1, 0, 0})].local;
    mesh.faces[front].normalIndexes = {0, 0, 0, 0};
    const vector3dDef vertex = mesh.cornerPosition(mesh.faces[front], 3);
    use(vertexNormals, vertices, &box, {0});
    gui.press(at(normalTip(vertex, normal)));
    gui.moveTo(at(vertex + vector3dDef{0, 9, 0}));
    // With the tip on its own vertex the normal would have no length, so the last usable direction
    // is kept.
    gui.moveTo(at(vertex));
    gui.release(at(vertex));
    EXPECT_EQ(normal, (vector3dDef{0, 1, 0}));
}

TEST_F(meshModes, theLatticeCarriesTheMeshAlong) {
    document.deformNet = ed3ddrawDeformInit(std::vector{&box}, {2, 1, 1});
    use(deformSelect, vertices, nullptr, {});
    gui.hold({keys::leftShift});
    // Two cells by one by one have 3 * 2 * 2 = 12 points. Six clicks are enough, since each takes
    // both points that lie one behind the other.
    for (const float x : {-10, 0, 10}) {
        gui.click(at({x, 10, 0}));
        gui.click(at({x, -10, 0}));
    }
    EXPECT_EQ(reported, "# selected pt:\n12");
    document.action = deformMove;
    gui.drag(at({0, 10, 0}), at({5, 10, 0}));
    EXPECT_TRUE(isNear(box.center, {5, 0, 0}));
    EXPECT_NEAR(meshVolume(mesh), 8000, 0.1);
}

/// What a rectangle of 60 x 50 pixels from the centre must select in "wire, all", worked out per element.
std::vector<int> insideByHand(const viewRig& rig, const obj3dDef& mesh, selectionKind kind,
                              pointDef direction) {
    const auto isInside = [&](int vertex) {
        const vector3dDef seen = pointTransform(mesh.vertices[vertex].local, rig.view.matrix);
        // In perspective a point behind the eye has a negative seen.z and so a negative scale,
        // which the test below rejects. Without that check it could appear mirrored inside the
        // rectangle.
        const float scale = rig.view.zoom * (rig.view.iso ? 1 : 256 / seen.z);
        const float x = seen.x * scale * static_cast<float>(direction.x);
        const float y = -seen.y * scale * static_cast<float>(direction.y);
        return scale > 0 && x > 0 && x < 60 && y > 0 && y < 50;
    };
    std::vector<int> inside(kind == faces ? mesh.nbFace() : mesh.nbVertex());
    std::iota(inside.begin(), inside.end(), 0);
    // A face counts only when all its vertices are inside. Indexes stay in rising order, which is
    // also the order that selected() must give.
    std::erase_if(inside, [&](int index) {
        return !(kind == faces ? std::ranges::all_of(mesh.faces[index].vertexIndexes, isInside)
                               : isInside(index));
    });
    return inside;
}

TEST_F(meshModes, aRectangleSelectsWhatIsProjectedIntoIt) {
    editObj3dDef& ball = add(sampleSphere(600, 20));
    view.drawType = viewDrawType::wireAll;
    view.zoom = 2;
    lookObliquely();
    // The world's origin ends up behind the eye.
    editObj3dTranslate(ball, view.matrix.rows[2] * 200 + vector3dDef{0.3F, 0.2F, 0});
    // Moving the ball 200 along the depth axis and taking 200 off here cancel out, so the ball
    // keeps its distance from the eye.
    view.matrix.t.z -= 200;
    for (const actionCode action : {faceRectangle, vertexRectangle, weightRectangle}) {
        for (const bool iso : {false, true}) {
            for (const pointDef direction : {pointDef{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
                const selectionKind kind = action == faceRectangle ? faces : vertices;
                view.iso = iso;
                use(action, kind, &ball, {0});
                dragBy({276, 276}, 60 * direction.x, 50 * direction.y);
                // Guards against an empty selection agreeing with an empty expectation.
                EXPECT_GT(document.selection.size(), 10);
                EXPECT_EQ(selected(), insideByHand(*this, ball.mesh, kind, direction));
            }
        }
    }
}

TEST_F(meshModes, theRectanglesDifferInFacingAndShift) {
    // The rectangle covers the two corners at x = y = 10, of which only the nearer faces the eye.
    // The vertex tool takes that one and ignores shift. The weight tool adds to the one vertex
    // already selected: both corners in border mode, 1 + 2 = 3, but only the visible one in
    // wireVisible, 1 + 1 = 2.
    const struct {
        actionCode action;
        viewDrawType type;
        int count;
    } cases[] = {{vertexRectangle, viewDrawType::border, 1},
                 {weightRectangle, viewDrawType::border, 3},
                 {weightRectangle, viewDrawType::wireVisible, 2}};
    view.iso = false;
    gui.hold({keys::leftShift});
    for (const auto& row : cases) {
        view.drawType = row.type;
        use(row.action, vertices, &box, {vertexAt(mesh, {-10, -10, -10})});
        gui.drag(at({}), at({20, 20, 0}));
        EXPECT_EQ(reported, "nb vertices :\n" + std::to_string(row.count));
    }
}

} // namespace
} // namespace vandrel
