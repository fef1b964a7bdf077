/*
 * Works the modeler's tool windows with simulated clicks and keys and compares what they do to the
 * mesh, tree or keyframe handed to them. A window is opened inside gui.run, which comes back while
 * the window is still open, so a result such as decimated or chosen arrives once a later click
 * closes it. The projection and keyframe windows change the fixture's data in place; their tests
 * therefore copy texels or vertices beforehand and compare with the copies afterwards.
 */
#include "document/editing/groups.h"
#include "geometry/builders/solids.h"
#include "geometry/operations/texture_projection.h"
#include "gui/widgets/button.h"
#include "gui/widgets/input.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/scroll_bar.h"
#include "gui/widgets/select_list.h"
#include "gui/widgets/state_bar.h"
#include "modeler/windows/decimation_window.h"
#include "modeler/windows/duplicate_chooser.h"
#include "modeler/windows/keyframe_window.h"
#include "modeler/windows/projection_window.h"
#include "modeler/windows/statistics_window.h"
#include "modeler/windows/texture_mapping.h"
#include "modeler/windows/tree/tree_window.h"
#include "support/render3d/sample_meshes.h"
#include "support/toolwindows/dialog_steps.h"

#include <gmock/gmock.h>

#include <thread>

namespace vandrel {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr rgbValue yellow = 0xFFFF00;

class modelerWindows : public testing::Test {
protected:
    editObj3dDef& addCube(std::string name = "cube") {
        return *modelerNewObj3d(document, csgKind{}, std::move(name), sampleCube());
    }

    obj3dDef& addTexturedCube(const rasterDef& picture) {
        obj3dPtr cube = sampleCube();
        applySampleTexture(*cube, picture);
        return modelerNewObj3d(document, csgKind{}, "cube", std::move(cube))->mesh;
    }

    static std::vector<texelDef> texelsOf(const obj3dDef& mesh) {
        std::vector<texelDef> texels;
        for (const face3dDef& face : mesh.faces) {
            texels.insert(texels.end(), face.texturePos.begin(), face.texturePos.end());
        }
        return texels;
    }

    std::vector<std::string> fieldTexts() {
        std::vector<std::string> texts;
        for (const inputObjDef* field : gui.all<inputObjDef>()) {
            texts.push_back(field->text);
        }
        return texts;
    }

    void openDecimation() {
        // The assignment runs when the window closes, after this method has returned; it may use
        // members but no local variable of this method.
        gui.run([&] { decimated = decimationWinOpen(*sphere, document.camera); });
    }
    void decimateTo(std::string_view count) {
        // Field 2 takes the wanted number of vertices and Enter starts the work; fields 0 and 1
        // keep the counts of the original.
        gui.fillInput(2, count);
        gui.type("\r");
    }

    // The left arrows of the projection windows; the right ones lie 40 pixels on.
    static constexpr pointDef turnAboutN = {510, 270};
    static constexpr pointDef moveAlongU = {330, 350};
    static constexpr pointDef moveAlongN = {510, 350};

    edit3dDef document;
    obj3dPtr sphere = build3dSphere(12);
    obj3dPtr decimated;
    treeDrawDef tree;
    keyframeDef keyframe;
    // Declared last, so the driver is destroyed before the data its windows refer to.
    guiDriver gui;
};

TEST_F(modelerWindows, planeProjectionFollowsItsControlsAndOutlivesCancel) {
    const obj3dDef& cube = addTexturedCube(sampleTexture(0xFF0000, 0x0000FF, 64));
    const std::vector<texelDef> unprojected = texelsOf(cube);
    gui.run([&] { materialPlaneWinOpen(document); });
    const std::vector<texelDef> atOpening = texelsOf(cube);
    EXPECT_NE(atOpening, unprojected);
    // Moving the plane along its own normal leaves a parallel projection as it was. Further down,
    // the arrow 40 pixels to the right undoes one step along U exactly.
    gui.click(moveAlongN);
    EXPECT_EQ(texelsOf(cube), atOpening);
    gui.click(moveAlongU);
    EXPECT_NE(texelsOf(cube), atOpening);
    gui.click({moveAlongU.x + 40, moveAlongU.y});
    EXPECT_EQ(texelsOf(cube), atOpening);
    for (int step = 0; step < 20; ++step) {
        gui.click(turnAboutN);
    }
    EXPECT_NE(texelsOf(cube), atOpening);

    gui.clickButton("Draw");
    const rasterDef& painted = document.textures.front().data.raster;
    // Drawing paints the outlines of the faces into the texture, so the pixel under a corner is
    // yellow. The range is asserted first, as a texel outside the picture has no pixel to read.
    for (const texelDef texel : texelsOf(cube)) {
        ASSERT_TRUE(painted.contains(texel.u, texel.v));
        EXPECT_EQ(painted.at(texel.u, texel.v), yellow);
    }

    gui.drag(gui.centreOf(gui.nth<scrollObjDef>()), {422, 412});
    EXPECT_EQ(inputText(gui, 0), "0");
    gui.clickButton("Cancel");
    EXPECT_EQ(gui.windowCount(), 0);
    // With the scroll bar at 0 the corners fall together on the middle of the 64 pixel texture,
    // and Cancel does not bring the earlier texels back.
    EXPECT_THAT(texelsOf(cube), Each(texelDef{32, 32}));
}

TEST_F(modelerWindows, cylinderProjectionSlidesOnlyTheSelectedFaces) {
    const obj3dDef& cube = addTexturedCube(sampleTexture(0xFF0000, 0x0000FF, 64));
    const obj3dDef before = cube;
    editObj3dDef* object = document.selection.firstObject();
    document.selection.kind = selectionKind::faces;
    document.selection.selectOnly({object, 2});
    document.selection.add({object, 3});
    gui.run([&] { materialCylinderWinOpen(document); });
    const std::vector<texelDef> atOpening = texelsOf(cube);
    // Unlike in the plane window, a step along N changes the texels here.
    gui.click(moveAlongN);
    EXPECT_NE(texelsOf(cube), atOpening);
    EXPECT_EQ(cube.faces[0].texturePos, before.faces[0].texturePos);
}

TEST_F(modelerWindows, aLoadedTextureIsProjectedAndShownUnlessTheListIsCancelled) {
    const obj3dDef& cube = addTexturedCube(*newRaster(64, 64, 0xFF0000));
    document.textures.addElem(newTextureElem("blue", *newRaster(16, 16, 0x0000FF)));
    const midmapPtr blue = document.textures.front().data.midmap;
    gui.run([&] { materialPlaneWinOpen(document); });
    // Cancelling comes first, so the second round still starts from the cube's own texture at
    // index 1. The click picks the row of the blue one.
    for (const bool accepting : {false, true}) {
        gui.clickButton("Load...");
        EXPECT_EQ(gui.nth<selectObjDef>().selectedIndex(), 1);
        gui.click({400, 45});
        gui.clickButton(accepting ? "Ok" : "Cancel");
        EXPECT_EQ(cube.textureOf(cube.faces.back()) == blue.get(), accepting);
        EXPECT_GT(countPixels(gui, accepting ? 0x0000FF : 0xFF0000), 60'000);
    }
}

TEST_F(modelerWindows, mappingDisplayWrapsWildTexelsIntoAThinTexture) {
    obj3dDef& cube = addTexturedCube(*newRaster(1024, 2));
    gui.run([&] { materialPlaneWinOpen(document); });
    gui.run([&] {
        auto& mapping = gui.nth<textureMappingDef>();
        mapping.faces = {0};
        // The texture is 1024 by 2 and is shown 256 pixels wide, four texels to a pixel. u = -24
        // wraps to 1000 and lands at 250, u = 1024 * 1'000'000 + 400 wraps to 400 and lands at
        // 100, and the v values, being even, wrap to row 0. What is left is a line from 100 to
        // 250.
        cube.faces[0].texturePos = {{-24, 0}, {-24, 2'000'000'000}, {1024 * 1'000'000 + 400, 0}, {400, -2}};
        objDraw(mapping);
    });
    EXPECT_EQ(gui.pixel({13 + 99, 13}), 0U);
    EXPECT_EQ(gui.pixel({13 + 100, 13}), yellow);
    EXPECT_EQ(gui.pixel({13 + 250, 13}), yellow);
    EXPECT_EQ(gui.pixel({13 + 251, 13}), 0U);
}

TEST_F(modelerWindows, decimationGoesOnReducingOrStartsAgain) {
    textureSphereObj3d(*sphere, newMidmap(sampleTexture(0xFF0000, 0x0000FF, 64)));
    openDecimation();
    // A sphere of 12 has 12 * 11 + 2 vertices and 12 * 12 faces. A closed mesh of triangles with V
    // vertices has 2V - 4 faces, which gives the 96 after a reduction to 50.
    EXPECT_THAT(fieldTexts(), ElementsAre("134", "144", "134", "144"));
    decimateTo("50");
    EXPECT_THAT(fieldTexts(), ElementsAre("134", "144", "50", "96"));
    // This is more than the 50 vertices left, so the work starts again from the original; a
    // smaller number would go on from the reduced mesh.
    decimateTo("100");
    gui.clickButton("Ok");
    ASSERT_TRUE(decimated);
    EXPECT_EQ(decimated->nbVertex(), 100);
    EXPECT_EQ(decimated->textures, sphere->textures);

    openDecimation();
    decimateTo("50");
    gui.clickButton("Cancel");
    EXPECT_FALSE(decimated);
    EXPECT_EQ(sphere->nbVertex(), 134);
}

TEST_F(modelerWindows, decimationSurvivesBadAnswers) {
    openDecimation();
    for (const std::string_view answer : badAnswers) {
        SCOPED_TRACE(answer);
        decimateTo("50");
        decimateTo(answer);
        // A number above the count is held to it: no vertex goes, but the faces are split into
        // triangles, 2 * 134 - 4 = 264.
        if (answer == "99999999999") {
            EXPECT_THAT(fieldTexts(), ElementsAre("134", "144", "134", "264"));
        } else if (answer == "1e39") { // As a whole number, 1.
            EXPECT_LT(std::stoi(inputText(gui, 2)), 50);
        } else {
            EXPECT_THAT(fieldTexts(), ElementsAre("134", "144", "50", "96"));
        }
    }
}

TEST_F(modelerWindows, inputDuringADecimationWaitsForItsEnd) {
    sphere = build3dSphere(120);
    openDecimation();
    gui.fillInput(2, "50");
    const pointDef ok = gui.centreOf(gui.labelled<buttonObjDef>("Ok"));
    // The first Enter starts the work; the second Enter and the click arrive during it and must
    // wait, so that the click on Ok hands over the finished mesh of 50 vertices.
    gui.whileBusy([&] {
        gui.type("\r\r");
        gui.click(ok);
    });
    gui.waitUntilIdle();
    EXPECT_EQ(gui.windowCount(), 0);
    ASSERT_TRUE(decimated);
    EXPECT_EQ(decimated->nbVertex(), 50);
}

TEST_F(modelerWindows, aDecimationHearsTheDesktopBetweenWholePercents) {
    // A few collapses, each a whole step, after a long preparation of a large mesh at 0 %.
    sphere = sampleGrid(250'000);
    openDecimation();
    constexpr int collapses = 20;
    gui.fillInput(2, std::to_string(sphere->nbVertex() - collapses));
    std::optional<exStateBarObjDef> seen;
    gui.whileBusy([&] {
        // Returns once the report at 0 % has taken the events before it.
        gui.type("\r");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // One of the 20 collapses is 5 percent, so a report made just when the percentage changes
        // would take this request with done at 1 or more. Finding 0 shows that it was taken during
        // the preparation. The bar is copied, as the real one moves on.
        gui.run([&] { seen = gui.nth<exStateBarObjDef>(); });
    });
    gui.waitUntilIdle();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->total, collapses);
    EXPECT_EQ(seen->done, 0);
    EXPECT_EQ(inputText(gui, 2), std::to_string(sphere->nbVertex() - collapses));
}

TEST_F(modelerWindows, duplicateChooserGivesTheButtonPressed) {
    for (const int button : {3, 0, 2, 1}) {
        // Has to outlive the click, since it is written when the window closes. The buttons are
        // numbered like the values of duplicateKind.
        duplicateKind chosen = {};
        gui.run([&] { chosen = duplicate3dWinOpen(); });
        gui.click(gui.nth<buttonObjDef>(button));
        EXPECT_EQ(chosen, static_cast<duplicateKind>(button));
    }
}

TEST_F(modelerWindows, statisticsCountRenameAndShowTheConstruction) {
    gui.run([&] { stat3dWinOpen(document.objects); });
    gui.clickButton("Name...");
    gui.clickButton("csg...");
    EXPECT_THAT(fieldTexts(), ElementsAre("0", "0", "0", "0", "", "", ""));
    gui.clickButton("Ok");

    const std::array members = {&addCube("left"), &addCube("right")};
    const editObj3dDef& group = edit3dAddObject(document, merge3dObjects(members, "group"));
    gui.run([&] { stat3dWinOpen(document.objects); });
    // Totals come first: 3 objects with 6 + 6 + 12 faces, 12 + 12 + 24 edges and 8 + 8 + 16
    // vertices. The last three numbers belong to the group, which is the object shown; moving down
    // the list at the end gives the 6 faces of a single cube.
    EXPECT_THAT(fieldTexts(), ElementsAre("3", "24", "48", "32", "12", "24", "16"));
    EXPECT_EQ(gui.nth<textObjDef>().text, "x=-10\ny=-10\nz=-10");
    for (const char* name : badAnswers) {
        gui.clickButton("Name...");
        answerDialog(gui, {name});
        EXPECT_EQ(group.record.name, name);
        gui.clickButton("csg...");
        gui.clickButton("Close");
    }

    gui.clickButton("csg...");
    const treeDrawDef& shown = *gui.nth<treeViewDef>().tree;
    EXPECT_EQ(shown.links.size(), 2U);
    ASSERT_EQ(shown.nodes.size(), 3U);
    EXPECT_EQ(shown.nodes[2].label, "right");
    gui.clickButton("Close");

    gui.moveTo(gui.centreOf(gui.nth<selectObjDef>()));
    gui.key(keys::down);
    EXPECT_EQ(inputText(gui, 4), "6");
}

TEST_F(modelerWindows, statisticsWriteACornerAtMinus0As0) {
    ASSERT_NE(modelerNewObj3d(document, csgKind{}, "flat",
                              meshOf({{-0.0F, 1, -0.0F}, {2, -0.0F, -0.0F}, {2, 1, -0.0F}}, {{0, 1, 2}})),
              nullptr);
    gui.run([&] { stat3dWinOpen(document.objects); });
    // Printed as it stands, a minus zero would read "-0".
    EXPECT_EQ(gui.nth<textObjDef>(0).text, "x=0\ny=0\nz=0");
    EXPECT_EQ(gui.nth<textObjDef>(1).text, "x=2\ny=1\nz=0");
}

TEST_F(modelerWindows, treeIsLaidOutAndItsNodesMoveOnTheGrid) {
    int clicked = -1;
    tree = {.nodes = {{.label = "a\n\u00E9b\u20AC", .shape = nodeShape::ellipse, .children = {1, 2, 3}},
                      {},
                      {.label = "push", .shape = nodeShape::button},
                      {.label = "choice", .shape = nodeShape::diamond}},
            .links = {{.to = 1, .arrow = true}, {.to = 2}, {.to = 3, .label = "else"}},
            .grid = 10,
            .buttonClicked = [&](int node) { clicked = node; }};
    gui.run([&] { treeWinOpen(tree); });
    EXPECT_EQ(tree.nodes[0].lineCount, 2);
    // The second line counts as 3 characters, though it takes 6 bytes in UTF-8.
    EXPECT_EQ(tree.nodes[0].widestLine, 3);
    EXPECT_EQ(tree.nodes[0].centre, (pointDef{(tree.width - 7) / 2, 30}));
    EXPECT_EQ(tree.nodes[1].centre, (pointDef{12, 105}));

    const auto onScreen = [](pointDef place) { return pointDef{104 + place.x, 14 + place.y}; };
    gui.click(onScreen(tree.nodes[2].centre));
    EXPECT_EQ(clicked, 2);
    // A press and release on the spot leaves the node off the grid at {12, 105}; a real move snaps
    // to the tens, {303, 204} to {300, 200}.
    gui.click(onScreen({12, 105}), pointerButton::secondary);
    EXPECT_EQ(tree.nodes[1].centre, (pointDef{12, 105}));
    gui.press(onScreen({12, 105}), pointerButton::secondary);
    gui.release(onScreen({303, 204}), pointerButton::secondary);
    EXPECT_EQ(tree.nodes[1].centre, (pointDef{300, 200}));
}

TEST_F(modelerWindows, aWideTreeScrollsToTheArrowOfItsLongestLink) {
    constexpr rgbValue blue = 0x0000FF;
    tree = {.nodes = {{.children = {1, 2}}, {.label = std::string(300, 'w')}, {.label = "end"}},
            .links = {{.to = 2, .color = colors::blue}}};
    gui.run([&] { treeWinOpen(tree); });
    EXPECT_EQ(countPixels(gui, blue), 0);
    gui.drag({112, 398}, {678, 398});
    const int withoutArrow = countPixels(gui, blue);
    EXPECT_GT(withoutArrow, 500);

    gui.run([&] {
        // The arrow is switched on after the first count, so that the difference is the barbs
        // alone.
        tree.links[0].arrow = true;
        objDraw(gui.nth<treeViewDef>());
    });
    EXPECT_NEAR(countPixels(gui, blue) - withoutArrow, 18, 4) << "two barbs of 10 pixels";
}

TEST_F(modelerWindows, keyframeSlidersPoseTheObject) {
    editObj3dDef& cube = addCube();
    cube.skeleton = newBone3d(cube.mesh);
    for (int bone = 0; bone < 9; ++bone) {
        const boneId id =
            addBone3d(cube.skeleton, cube.skeleton.rootId(), {}, {0, 0, 5}, "slide " + std::to_string(bone));
        cube.skeleton.find(id)->jointType = jointKind::slide;
        cube.skeleton.find(id)->slideLimits = {0, 8};
    }
    // Made after the bones, so that it has joints for them too; the root's is joint 0.
    keyframe = newKeyframe(cube.skeleton);
    keyframe.matrix.t = {1, 2, 3};
    const vector3dDef rest = cube.mesh.vertices[0].local;
    gui.run([&] { animValuesWinOpen(cube, keyframe, [] {}); });

    // A quarter along the root's "xRot", then straying onto the slider below.
    gui.press({270, 152});
    gui.moveTo({229, 152});
    // The drag stays with the slider it began on: the pointer is now 35 pixels lower, and the
    // angle about y keeps its 0.
    gui.moveTo({229, 187});
    gui.release({229, 187});
    const vector3dDef angles = keyframe.joints[0].values.angles;
    EXPECT_EQ(toInt(angles.x), -89);
    EXPECT_EQ(angles.y, 0);
    // -89 degrees is the same turn as 271. The object turns about the root's axis first and is
    // then shifted by the keyframe's matrix.
    const vector3dDef expected =
        vectorTransform(rest, axeRotate(cube.skeleton.root().xAxis, 271)) + vector3dDef{1, 2, 3};
    EXPECT_LT(vectorLen(cube.mesh.vertices[0].local - expected), 0.01F);

    // Scrolled to the end, the first block shown is that of the second slide.
    gui.drag({372, 18}, {372, 538});
    gui.drag({188, 47}, {358, 47});
    // The root is joint 0 and the first slide joint 1, so the second slide is joint 2; at the
    // right end it stands at its upper limit, 8.
    EXPECT_EQ(keyframe.joints[2].values.slide, 8);
}

} // namespace
} // namespace vandrel
