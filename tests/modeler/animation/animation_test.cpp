/*
 * Works keyframe animation through toolbox buttons, dialogs and list rows, and checks it by how
 * far one vertex has moved. The fixture gives a cube a sliding bone that holds vertex 0, so the
 * bone's slide in a pose is read straight off that vertex. Most tests first call makeSequence,
 * which leaves three keyframes and the mesh posed, then play, retime, cut, save or leave and
 * compare keyframe times in milliseconds. The rest position is copied before a pose exists, and is
 * what the mesh must return to.
 */
#include "document/animation/timeline.h"
#include "document/files/document_file.h"
#include "gui/widgets/cell_array.h"
#include "gui/widgets/input.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/radio.h"
#include "modeler/animation/animated_object.h"
#include "modeler/animation/playback.h"
#include "support/modeler/toolbox_fixture.h"
#include "support/render3d/mesh_check.h"

namespace vandrel {
namespace {

using enum actionCode;

/// A cube whose second bone holds vertex 0.
struct animating : toolboxFixture {
    editObj3dDef& cube = addCube();
    // Initialised from cube, so it must stay declared after it. It is a copy, so later poses of
    // the mesh leave it alone.
    const vector3dDef rest = cube.mesh.vertices[0].local;
    boneId arm = noBone;

    animating() {
        change([&] { document.action = boneSelect; });
        change([&] {
            arm = addBone3d(cube.skeleton, cube.skeleton.rootId(), {}, {0, 0, 10}, "arm");
            // Vertex 0 leaves the root before it joins the arm. With the arm as its sole holder, a
            // slide of 4 moves it by the full 4 units, which the expected shifts rely on.
            std::erase(cube.skeleton.root().attachments, attachmentDef{.vertex = 0});
            bone3dAttachVertex(*cube.skeleton.find(arm), 0);
            cube.skeleton.find(arm)->jointType = jointKind::slide;
            document.selection.selectOnly({.object = &cube, .index = arm});
        });
    }

    [[nodiscard]] vector3dDef shift() const { return cube.mesh.vertices[0].local - rest; }

    /// Keyframes at 0, 1 and 2 s, in which the arm has slid 0, 4 and 8 units.
    void makeSequence() {
        press("Sequence editing toolbox");
        press("New sequence");
        answerDialog(gui);
        // The keyframe for 1 s is made last, so it has to be sorted in between the others. It is
        // also the pose left showing, hence a shift of 4 when this returns.
        for (const int seconds : {0, 2, 1}) {
            press("Add a keyframe");
            change([&] {
                keyframeDef& keyframe = *document.animation.workingKeyframe;
                keyframe.jointOf(arm)->values.slide = static_cast<float>(4 * seconds);
                editObj3dPose(cube, keyframe);
            });
            press("End");
            // The first keyframe gets time 0 without a question, so there is no dialog to answer
            // for it.
            if (seconds > 0) {
                answerDialog(gui, {std::to_string(seconds)});
            }
        }
    }

    [[nodiscard]] std::vector<int> times() const {
        std::vector<int> found;
        std::ranges::transform(cube.sequences[0].keyframes, std::back_inserter(found), &keyframeDef::time);
        return found;
    }
};

TEST_F(animating, PlaybackBlendsKeyframesAndFinishingRestoresTheRestShape) {
    makeSequence();
    ASSERT_EQ(times(), (std::vector{0, 1000, 2000}));
    // 500 ms is halfway between keyframes 0 and 1, with slides 0 and 4, which gives 2. At 1250 ms
    // the slide is 4 + 0.25 * 4 = 5.
    gui.run([&] { showSequenceAt(document, 500); });
    EXPECT_EQ(gui.nth<textObjDef>().text, "t=0.5\n  key 1 = 1\n  key 2 = 0\n p = 0.5");
    EXPECT_TRUE(isNear(shift(), {0, 0, 2}));
    gui.run([&] { showSequenceAt(document, 1250); });
    EXPECT_TRUE(isNear(shift(), {0, 0, 5}));
    // 5 ms short of the keyframe at 1000 ms still counts as standing on it, so one key is named
    // and no blend.
    gui.run([&] { showSequenceAt(document, 995); });
    EXPECT_EQ(gui.nth<textObjDef>().text, "t=0.995\n  key = 1");

    press("Play the sequence");
    // Input that arrives during playback must not switch the tool: F7 leaves the sequence in the
    // next test, yet here the action is still keyframes afterwards.
    gui.whileBusy([&] {
        answerDialog(gui);
        gui.key(keys::function(7));
        pressRow(2);
    });
    ASSERT_EQ(document.action, keyframes);
    press("Finish sequence editing");
    EXPECT_EQ(cube.mesh.vertices[0].local, rest);
}

TEST_F(animating, LeavingByAKeyRestoresTheRestShape) {
    makeSequence();
    ASSERT_TRUE(isNear(shift(), {0, 0, 4}));
    gui.key(keys::function(7));
    EXPECT_EQ(cube.mesh.vertices[0].local, rest);
    EXPECT_FALSE(cube.isPosed());
}

TEST_F(animating, TheListPosesAKeyframeAndMovesARetimedOneToItsPlace) {
    makeSequence();
    gui.click(listRow(3));
    EXPECT_TRUE(isNear(shift(), {0, 0, 8}));
    // A press released off its row, and clicks on the rows before and after the keyframes, leave
    // the selection on index 2.
    gui.press(listRow(1));
    gui.release(listRow(-3));
    gui.click(listRow(0));
    gui.click(listRow(4));
    EXPECT_EQ(document.animation.keyframeIndex, 2);

    // The keyframe at 2000 ms moves to 500 ms and the selection follows it to index 1. Retiming
    // the one at 0 to 3 s then shifts the selected keyframe down to index 0.
    gui.click(listRow(3), pointerButton::secondary);
    answerDialog(gui, {"0.5"});
    EXPECT_EQ(times(), (std::vector{0, 500, 1000}));
    EXPECT_EQ(document.animation.keyframeIndex, 1);
    gui.click(listRow(1), pointerButton::secondary);
    answerDialog(gui, {"3"});
    EXPECT_EQ(times(), (std::vector{500, 1000, 3000}));
    EXPECT_EQ(document.animation.keyframeIndex, 0);
}

TEST_F(animating, TheListRenamesABoneAndTakesJointValuesWithinTheLimits) {
    gui.click(listRow(1), pointerButton::secondary);
    answerDialog(gui, {"leg"});
    EXPECT_EQ(cube.skeleton.find(arm)->name, "leg");

    change([&] { cube.skeleton.find(arm)->slideLimits = {0, 3}; });
    makeSequence();
    press("Add a keyframe");
    gui.click(listRow(1));
    // The fourth value is the slide: 50 is held to the limit of 3.
    answerDialog(gui, {"0", "0", "0", "50"});
    EXPECT_TRUE(isNear(shift(), {0, 0, 3}));
}

TEST_F(animating, CutKeepsTheKeyframeAndDeleteEmptiesTheClipboard) {
    makeSequence();
    change([&] { document.animation.keyframeIndex = 2; });
    press("Cut the selected keyframe");
    press("Paste");
    // 0.7009 s is 700.9 ms and is cut down to 700, not rounded to 701.
    answerDialog(gui, {"0.7009"});
    EXPECT_EQ(times(), (std::vector{0, 700, 1000}));
    EXPECT_EQ(cube.sequences[0].keyframes[1].jointOf(arm)->values.slide, 8);

    // Of the two presses just one removes a keyframe, that at 1000 ms. Paste then adds nothing and
    // opens no dialog.
    press("Delete the selected keyframe");
    press("Delete the selected keyframe");
    press("Paste");
    EXPECT_EQ(times(), (std::vector{0, 700}));
}

TEST_F(animating, SavingWhilePosedStoresTheRestShapeAndKeepsThePose) {
    makeSequence();
    gui.key(keys::function(2));
    answerDialog(gui, {"posed.3de"});
    EXPECT_TRUE(isNear(shift(), {0, 0, 4}));
    edit3dDef saved;
    ASSERT_TRUE(load3dEdit(saved, "posed.3de"));
    EXPECT_EQ(saved.objects.front().data.mesh.vertices[0].local, rest);
}

TEST_F(animating, ARemovedBoneLeavesItsVerticesToTheRootAndNoTraceInKeyframes) {
    makeSequence();
    press("Finish sequence editing");
    press("Go back");
    press("Remove the selected bone");
    // The first press removed the arm and selected the root. The second one meets the root, which
    // stays.
    press("Remove the selected bone");
    EXPECT_EQ(document.selection.indicesOf(&cube), std::vector{cube.skeleton.rootId()});
    EXPECT_EQ(cube.sequences[0].keyframes[1].jointOf(arm), nullptr);
    press("Test deformation");
    EXPECT_TRUE(isNear(shift(), {}));
}

TEST_F(animating, TheDialogsSetJointAndWeights) {
    press("Define the joint type");
    EXPECT_EQ(gui.nth<inputObjDef>(0).text, "-180");
    gui.click(gui.labelled<radioObjDef>("Rotation"));
    // Fields run in pairs of minimum and maximum, so 2 and 3 belong to the second angle and 7 is
    // the greatest slide. A field left empty is stored as 0.
    gui.fillInput(2, "30");
    gui.fillInput(3, "");
    gui.fillInput(7, "2.5");
    gui.clickButton("Ok");
    const bone3dDef& bone = *cube.skeleton.find(arm);
    EXPECT_EQ(bone.jointType, jointKind::rotation);
    EXPECT_EQ(bone.angleLimits[1].min, 30);
    EXPECT_EQ(bone.angleLimits[1].max, 0);
    EXPECT_EQ(bone.slideLimits.max, 2.5);

    press("Weights the vertices");
    change([&] { document.selection.add({.object = &cube, .index = 5}); });
    press("Weight the selected vertices");
    cellArrayDef& table = gui.nth<arrayObjDef>().array;
    EXPECT_EQ(table.cell(1, 0).text, "arm");
    EXPECT_EQ(table.cell(1, 1).text, "1");
    table.cell(1, 1).text = "3";
    gui.clickButton("Ok");
    // Vertex 5, which the arm did not hold before, is attached by the dialog with the same weight
    // as vertex 0.
    EXPECT_EQ(bone.attachments, (trackedVector<attachmentDef>{{0, 0.75F}, {5, 0.75F}}));
}

} // namespace
} // namespace vandrel
