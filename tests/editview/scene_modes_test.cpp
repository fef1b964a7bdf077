/*
 * Plays pointer and key input to the tools for objects, camera, lights, ghost, paths, blobs,
 * patches and bones, and checks the document afterwards. In the parallel view one pixel is one
 * unit, so the distances in a drag can be read as world distances, with x reversed. Tools are
 * switched by setting document.action between gestures, and many steps build on what the one
 * before left behind. The bone tests start from a fixture that has already drawn one bone, at two
 * pixels a unit.
 */
#include "document/editing/object_ops.h"
#include "document/editing/undo.h"
#include "editview/handles.h"
#include "geometry/patches/patch_builders.h"
#include "geometry/patches/patch_meshes.h"
#include "support/editview/view_rig.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

using enum actionCode;

/// A view of one pixel a unit, with world x to the left and y up.
struct sceneModes : testing::Test, viewRig {
    sceneModes() { view.iso = true; }
};

TEST_F(sceneModes, picksTogglesAndStepsThroughObjects) {
    editObj3dDef& older = add();
    editObj3dDef& newer = add();
    editObj3dTranslate(newer, {40, 0, 0});
    gui.click(at({2, -2, 0}));
    EXPECT_EQ(document.selection.objects(), std::vector{&older});
    // Three pixels from the centre is a miss, while the click above was within two in each
    // direction. A miss leaves the older cube selected, and so the next shift click makes two.
    gui.click(at({43, 0, 0}));
    gui.hold({keys::rightShift});
    gui.click(at({40, 0, 0}));
    // The middle of both centres, (0 + 40) / 2.
    EXPECT_EQ(reported, "x=20\ny=0\nz=0");
    gui.click(at({}));
    EXPECT_EQ(document.selection.objects(), std::vector{&newer});
    key('n');
    EXPECT_EQ(document.selection.objects(), std::vector{&older});
    // Stepping on from the oldest object leaves nothing selected, not the newest again.
    key('n');
    EXPECT_TRUE(document.selection.empty());
}

TEST(objectDrags, commitOneTransformWhateverInterrupts) {
    // The rotation goes from the diagonal at 45 degrees to the one at 135, a quarter turn. Scaling
    // compares distances from the centre on each axis: 20 / 10 = 2 and 5 / 10 = 0.5. The handle
    // crosses to the other side in x, but the factor stays positive.
    const struct {
        actionCode action;
        vector3dDef from;
        vector3dDef to;
        matrix3dDef expected;
        std::string undo;
        std::string logLine;
    } cases[] = {
        {objectTranslate,
         {},
         {-30, 5, 0},
         translationMatrix({-30, 5, 0}),
         "Translate",
         "object: move object"},
        {objectRotate,
         {10, 10, 10},
         {-25, 25, 0},
         axeRotate({0, 0, 1}, 90),
         "Rotate",
         "object: scale rotate"},
        {objectScale,
         {10, 10, 10},
         {-20, 5, 0},
         addScaleMatrix({}, 2, 0.5F, 1),
         "Scale",
         "object: scale object"},
    };
    for (const auto& row : cases) {
        viewRig rig;
        rig.view.iso = true;
        editObj3dDef& bystander = rig.add();
        editObj3dDef& box = rig.add();
        // Taken before the press, then transformed in a single step. The dragged box must end up
        // the same, however many moves led there.
        editObj3dDef expected = snapshotEditObj3d(box);
        editObj3dTransform(expected, row.expected);
        rig.document.action = row.action;
        rig.gui.press(rig.at(row.from));
        rig.gui.moveTo({100, 100});
        // Select all and the secondary click both come while the button is down. Neither may take
        // effect: the bystander would join the drag or the tool would change.
        rig.gui.key('a');
        rig.gui.click({100, 100}, pointerButton::secondary);
        rig.gui.moveTo(rig.at(row.to));
        // Handed straight to the view with a position over its scroll bar. The result must follow
        // the last move, not the place of the release.
        rig.gui.run([&] { ed3ddrawEvent(rig.view, {.type = eventType::release, .x = 543, .y = 200}); });
        for (int vertex = 0; vertex < 8; ++vertex) {
            EXPECT_TRUE(isNear(box.mesh.vertices[vertex].local, expected.mesh.vertices[vertex].local))
                << row.undo;
        }
        EXPECT_TRUE(isClosedSolid(box.mesh));
        EXPECT_TRUE(isNear(box.record.matrix.rows[0], row.expected.rows[0]));
        EXPECT_EQ(bystander.record.matrix, matrix3dDef());
        EXPECT_EQ(rig.document.action, row.action);
        EXPECT_EQ(edit3dUndoDescriptions(rig.document), std::vector{row.undo});
        EXPECT_EQ(rig.timesLogged(row.logLine), 1);
    }
}

TEST_F(sceneModes, scalingIgnoresAnAxisThatRoundingLeftOnTheHandle) {
    editObj3dDef& box = add();
    // The handle's x is as good as zero, so dividing the new distance by it would give a factor in
    // the millions. Only y may scale, from 10 to 20, which doubles 8000 to 16000.
    box.maxCorner = {1e-6F, 10, 10};
    document.action = objectScale;
    dragBy(at(box.maxCorner), 7, -10);
    EXPECT_NEAR(meshVolume(box.mesh), 16000, 1);
}

TEST_F(sceneModes, duplicatingDragsCopiesThatUndoRemoves) {
    editObj3dDef& box = add();
    document.action = objectDuplicate;
    // World x grows to the left, so -30 pixels mean x = 30.
    dragBy(at({}), -30, 0);
    EXPECT_EQ(box.center, vector3dDef());
    EXPECT_TRUE(isNear(document.selection.firstObject()->center, {30, 0, 0}));
    edit3dUndoSteps(document, 1);
    EXPECT_EQ(document.objects.nbElem(), 1);
}

TEST_F(sceneModes, movesAndAimsTheCamera) {
    document.action = cameraMove;
    document.camera = {.position = {0.53F, 0, 0}, .direction = {0.6F, 0, 0.8F}};
    gui.click(at(document.camera.position));
    // The pixel alone could not give this value at one unit a pixel; a click without a drag rounds
    // the position to 0.5.
    EXPECT_TRUE(isNear(document.camera.position, {0.5F, 0, 0}));
    gui.drag(at(document.camera.position), at({20, 30, 0}));
    EXPECT_TRUE(isNear(document.camera.position, {20, 30, 0}));
    // The aiming handle stands 20 units along the direction: 20 + 0.6 * 20 = 32. Its new offset
    // (0, 16) gives 0.8 in y while z keeps its 0.8, and after normalising both are equal.
    gui.drag(at({32, 30, 0}), at({20, 46, 0}));
    EXPECT_TRUE(isNear(document.camera.direction, vectorNorm({0, 1, 1})));
    key(keys::enter);
    // An infinite entry becomes 0; it does not keep the former y of 30.
    answer({"1", "inf", "3"});
    EXPECT_EQ(reported, "camera pos:\nx=1\ny=0\nz=3");
}

TEST_F(sceneModes, addsMovesAndRemovesLightsButNotTheLast) {
    document.action = lightAdd;
    gui.click(at({50, 20, 0}));
    document.action = lightMove;
    dragBy(at({50, 20, 0}), 10, 0);
    ASSERT_EQ(document.lights.size(), 2U);
    EXPECT_TRUE(isNear(document.lights.front().position.local, {40, 20, 0}));
    document.action = lightDelete;
    // This removes the light that the document started with, which is shown at the origin. The
    // click after it hits the last light, and that one has to stay.
    gui.click(at({}));
    gui.click(at({40, 20, 0}));
    ASSERT_EQ(document.lights.size(), 1U);
    EXPECT_TRUE(isNear(document.lights.front().position.local, {40, 20, 0}));
}

TEST_F(sceneModes, theGhostFollowsItsThreeHandles) {
    document.action = ghostRectangle;
    document.ghost = rectangleDrawObj3d();
    // Reads the placement anew at each call, so it always gives the current corner.
    const auto corner = [&] { return pointTransform({1, 1, 0}, document.ghost->placement); };
    gui.drag(at({}), at({5, 0, 0}));
    EXPECT_EQ(reported, "Rect center :\nx=5\ny=0\nz=0");
    gui.drag(at(corner()), at({25, 30, 0}));
    // The third handle lies halfway to the side, at 5 + 20 / 2 = 15, and turns the rectangle.
    // Pulled straight up it makes a quarter turn, so the corner offset (20, 30) becomes (-30, 20),
    // and with the centre at (5, 0) that is (-25, 20).
    gui.drag(at({15, 0, 0}), at({5, 50, 0}));
    EXPECT_TRUE(isNear(corner(), {-25, 20, 0}));

    lookObliquely();
    view.zoom = 8;
    const vector3dDef before = corner();
    // A press and release without movement on the turning handle. The result may differ slightly
    // because the handle's position is rounded to a pixel.
    dragBy(at({5, 10, 0}), 0, 0);
    EXPECT_TRUE(isNear(corner(), before, 1));
}

TEST_F(sceneModes, editsThe2dPath) {
    auto& points = document.path2d.polygon.points;
    points = {{0, 0}, {40, 0}, {40, 0}, {0, 40}};
    document.path2dClosed = true;
    document.action = path2dAdd;
    // The nearest side is the closing one, from (0, 40) back to (0, 0), so the point lands on it
    // at (0, 20), where the next drag picks it up.
    gui.click(at({-90, 20, 0}));
    document.action = path2dMove;
    gui.drag(at({0, 20, 0}), at({-5, 25, 0}));
    EXPECT_EQ(reported, "polygon 2d :\nx=-5\ny=25");
    document.action = path2dDelete;
    for (const vector3dDef point : {vector3dDef{40, 0, 0}, {0, 0, 0}, {0, 40, 0}}) {
        gui.click(at(point));
    }
    // Five points less two. Of the doubled point only one copy goes, and the third deletion is
    // refused because it would leave two points. Its log line is written all the same.
    EXPECT_EQ(points, (trackedVector<point2dDef>{{40, 0}, {0, 40}, {-5, 25}}));
    EXPECT_EQ(timesLogged("poly2d: delete point"), 3);
}

TEST_F(sceneModes, a3dPointKeepsItsDepthOrStaysOnTheCutPlane) {
    polygon3dDef& path = document.path3d.polygon;
    path.addPoint({0, 0, 7});
    path.addPoint({40, 0, 7});
    document.action = path3dMove;
    gui.drag(at({}), at({10, 10, 0}));
    EXPECT_TRUE(isNear(path.points[0].local, {10, 10, 7}));
    document.requestingAction = polygonCut;
    // The plane is where normal * point = D, so the dragged point drops from z = 7 to z = 5.
    document.pickedPlane = {.normal = {0, 0, 1}, .D = 5};
    gui.drag(at({40, 0, 0}), at({30, 0, 0}));
    EXPECT_EQ(reported, "polygon 3d cut :\nx=30\ny=0\nz=5");
    // This plane is seen edge-on, so the line of sight never meets it at one point. The path point
    // stays where it was.
    document.pickedPlane = {.normal = {1, 0, 0}};
    gui.drag(at({30, 0, 0}), at({60, 0, 0}));
    EXPECT_TRUE(isNear(path.points[1].local, {30, 0, 5}));
}

TEST_F(sceneModes, placesAndDragsBlobComponents) {
    auto& components = document.blobTool.blob.emplace().components;
    use(blobAdd, selectionKind::blobComponents, nullptr, {});
    // The press sets the centre and the drag the radius: (6, 8) is 10 long.
    gui.drag(at({20, 0, 0}), at({26, 8, 0}));
    gui.drag(at({-20, 0, 0}), at({-20, 5, 0}));
    EXPECT_EQ(reported, "x=-20\ny=0\nz=0\nrad=5");
    document.action = blobSelect;
    key('a');
    document.action = blobMove;
    // With both components selected, pulling one radius scales the group by 2 about the point
    // between them. Component 1 goes from radius 5 at x = -20 to radius 10 at x = -40.
    gui.drag(at(radiusHandle(components[0])), at({45, 25, 0}));
    EXPECT_NEAR(components[1].radius, 10, 1e-3);
    EXPECT_TRUE(isNear(components[1].centre, {-40, 0, 0}));
    gui.hold({keys::leftShift});
    // With shift held the same gesture changes the strength of the whole selection and leaves the
    // centres alone.
    dragBy(at(components[0].centre), 15, 0);
    EXPECT_EQ(components[1].strength, 3);
    gui.hold({});
    document.action = blobDuplicate;
    // The copies become the selection and move, while the originals stay. Component 3 is the copy
    // of component 0, lifted by 30.
    dragBy(at(components[1].centre), 0, -30);
    ASSERT_EQ(selected(), (std::vector{2, 3}));
    EXPECT_TRUE(isNear(components[3].centre, {40, 30, 0}));
    document.action = blobParameters;
    gui.click(at({40, 0, 0}));
    answer({"1", "2", "3", "4", "5"});
    EXPECT_EQ(components[0], (blobComponentDef{.centre = {1, 2, 3}, .radius = 4, .strength = 5}));
}

TEST_F(sceneModes, draggingPatchPointsReshapesTheSurface) {
    patchToolDef& tool = document.patchTool;
    tool.patch = patch3dSingle(60, {});
    tool.mesh = patch3dToObj3d(*tool.patch, tool.steps);
    tool.net = patch3dWrapToObj3d(*tool.patch);
    use(patchSelect, selectionKind::patchPoints, nullptr, {});
    gui.hold({keys::leftShift});
    gui.click(at({30, 30, 0}));
    gui.click(at({-30, 30, 0}));
    document.action = patchMove;
    // This point is not selected, so dragging from it must move nothing; the minimum of -30 below
    // depends on that.
    dragBy(at({30, -30, 0}), 0, 20);
    dragBy(at({30, 30, 0}), 0, -20);
    for (const int point : selected()) {
        EXPECT_NEAR(tool.net->vertices[point].local.y, 50, 1e-3);
    }
    EXPECT_NEAR(obj3dExtent(*tool.mesh).max.y, 50, 1e-2);
    EXPECT_NEAR(obj3dExtent(*tool.mesh).min.y, -30, 1e-2);
}

struct boneModes : sceneModes {
    // The box is declared further down, but member initialisers run before this body, so it exists
    // by now. The drag starts at (0, 5, 0), which becomes the arm's fixed end, and the answer
    // names the new bone.
    boneModes() {
        box.skeleton = newBone3d(box.mesh);
        document.animation.object = &box;
        use(boneAdd, selectionKind::bones, &box, {box.skeleton.rootId()});
        view.zoom = 2;
        gui.drag(at({0, 5, 0}), at({0, 45, 0}));
        answer({"arm"});
    }

    // Looks the bone up at each call, so no reference is kept while bones change. Bone 0 is the
    // root, and at() throws if the arm was not made.
    bone3dDef& arm() { return box.skeleton.bones.at(1); }

    editObj3dDef& box = add();
};

TEST_F(boneModes, aBoneTurnsItsVerticesWithinItsLimits) {
    EXPECT_EQ(selected(), std::vector{arm().id});
    const int corner = vertexAt(box.mesh, {10, 10, 10});
    document.action = boneAttach;
    gui.click(at({10, 10, 10}));
    EXPECT_EQ(arm().attachments, (trackedVector<attachmentDef>{{corner, 0.5F}}));
    document.action = boneWeight;
    gui.click(at({10, 10, 10}));
    // The weight is limited, since the vertex is expected to follow the arm exactly and not a
    // million times over.
    answer({"1e6"});

    arm().jointType = jointKind::rotation;
    arm().angleLimits[0] = {-30, 30};
    // The keyframe must be made after the arm exists, as it is built from the skeleton.
    editObj3dPose(box, document.animation.workingKeyframe.emplace(newKeyframe(box.skeleton)));
    document.action = pose;
    dragBy(at(arm().tip()), 100, 0);
    EXPECT_EQ(reported, "bone : arm\n nb pts=1\nxRot=30\nyRot=0");
    // The drag asks for more than the limit of 30 degrees. A turn about xAxis moves neither that
    // axis nor the centre, so both can be read after the drag.
    const vector3dDef turned =
        pointTransform({10, 10, 10}, matrixAbout(arm().center, axeRotate(arm().xAxis, 30)));
    EXPECT_TRUE(isNear(box.mesh.vertices[corner].local, turned, 0.01F));

    // At two pixels a unit, -40 pixels are 20 units in x. The arm's turn is kept and the shift is
    // added to it.
    dragBy(at(box.skeleton.root().tip()), -40, 0);
    EXPECT_TRUE(isNear(box.mesh.vertices[corner].local, turned + vector3dDef{20, 0, 0}, 0.1F));
}

TEST_F(boneModes, aBoneKeepsAFrameWhenTurnedOntoItsXAxisOrShrunkToNothing) {
    document.action = boneMove;
    // The arm starts at (0, 5, 0), so the x of each tip is also the expected length. The first tip
    // lies along the world's x axis; the second leaves no direction at all, and the frame from the
    // first has to survive.
    for (const vector3dDef tip : {vector3dDef{30, 5, 0}, {0, 5, 0}}) {
        gui.drag(at(arm().tip()), at(tip), 1);
        EXPECT_NEAR(arm().length, tip.x, 1e-3);
        EXPECT_TRUE(isNear(vectorCross(arm().xAxis, arm().yAxis), {1, 0, 0}));
    }
    document.action = boneSelect;
    gui.click(at(boneMarker(box.skeleton.root())));
    EXPECT_EQ(selected(), std::vector{box.skeleton.rootId()});
}

} // namespace
} // namespace vandrel
