/*
 * Checks how marks on photographs become a mesh, first by calling the model functions directly and
 * then by working the window with simulated mouse and keys. A point has one number throughout the
 * model and a position in each image, so a mark made on one picture is looked up under the same
 * number in another. The fixture saves a picture, opens the window and reaches the model through a
 * widget. The model outlives its window, so it has to be freed between tests.
 */
#include "base/image_files/image_files.h"
#include "gui/widgets/button.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/select_list.h"
#include "gui/widgets/tool_group.h"
#include "modeler/windows/image_modeler/camera_window.h"
#include "modeler/windows/image_modeler/photo_view.h"
#include "modeler/windows/image_modeler_window.h"
#include "support/base/scratch_dir.h"
#include "support/render3d/sample_meshes.h"
#include "support/toolwindows/dialog_steps.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

using testing::ElementsAre;

TEST(imageModel, deletingAPointDropsThoseLeftWithoutAnEdge) {
    imgModelerDef model;
    EXPECT_EQ(imgModelerAddPoint(model, 0, {}), -1);
    imgModelerAddImage(model, newRaster(8, 8), "first");
    for (int point = 0; point < 4; ++point) {
        imgModelerAddPoint(model, 0, {point, 0});
    }
    imgModelerAddImage(model, newRaster(8, 8), "added later");
    model.edges = {{0, 1}, {1, 2}, {2, 3}};
    // Without point 1 the edges {0, 1} and {1, 2} go, which leaves point 0 with no edge, so it
    // goes too. Points 2 and 3 are renumbered 0 and 1, and {2, 3} becomes {0, 1}.
    imgModelerDelPoint(model, 1);
    EXPECT_THAT(model.edges, ElementsAre(ElementsAre(0, 1)));
    EXPECT_THAT(model.images[1].positions, ElementsAre(pointDef{2, 0}, pointDef{3, 0}));
}

TEST(imageModel, pointsLieWhereTheirRaysComeClosest) {
    imgModelerDef model;
    imgModelerAddImage(model, newRaster(1, 1), "front");
    imgModelerAddImage(model, newRaster(1, 1), "side");
    for (int point = 0; point < 3; ++point) {
        EXPECT_FALSE(imgModelerTo3dObject(model));
        imgModelerAddPoint(model, 0, {});
    }
    // Both rays now run the same way, so no single place is closest; the midpoint of the two
    // cameras, at z 0 and 20, is taken.
    model.images[1].camera.position = {-100, 0, 20};
    EXPECT_EQ(imgModelerTo3dObject(model)->vertices[0].local, (vector3dDef{-100, 0, 10})) << "parallel rays";

    // Two rays that rise by 45 degrees from 100 units away meet above the origin.
    model.images[1].camera = {.position = {0, 0, -100}, .direction = {0, 0, 1}, .up = {0, 1, 0}};
    // A mark 256 up from the axis has a slope of 1, so over 100 units its ray climbs 100. Point 0
    // stays on both axes, which cross at the origin.
    model.images[0].positions[2] = model.images[1].positions[2] = {0, 256};
    const obj3dPtr mesh = imgModelerTo3dObject(model);
    EXPECT_EQ(mesh->vertices[0].local, vector3dDef{});
    EXPECT_LT(vectorLen(mesh->vertices[2].local - vector3dDef{0, 100, 0}), 0.01F);
}

TEST(imageModel, cameraShapeIsABoxWithALens) {
    const obj3dPtr shape = camObj();
    // A box has 8 vertices, 6 faces and 12 edges; the other 24, 14 and 36 are those of a prism
    // with twelve sides.
    EXPECT_THAT((std::array{shape->nbVertex(), shape->nbFace(), shape->nbSeg()}), ElementsAre(32, 20, 48));
    EXPECT_NEAR(obj3dExtent(*shape).max.x, 9.9, 1e-4);
}

enum tool { moveTool, edgeTool, deleteTool, loadTool, saveTool, cameraTool, viewTool };

class imageModeler : public testing::Test {
protected:
    imageModeler() {
        EXPECT_TRUE(saveRaster(sampleTexture(0xFF0000, 0x0000FF, 600), "photo.tga"));
        gui.run(imgModelerWinOpen);
    }
    ~imageModeler() override {
        gui.clickButton("Ok");
        freeImgModeler();
    }

    void load(std::string_view name) {
        clickTool(gui, loadTool);
        gui.fillInput(0, name);
        gui.clickButton("Ok");
    }
    imgModelerDef& model() { return gui.nth<netImageDef>().editor->model; }
    static pointDef upper(int x, int y) { return {140 + x, 10 + y}; }
    static pointDef lower(int x, int y) { return {140 + x, 280 + y}; }

    scratchDir folder;
    guiDriver gui;
};

TEST_F(imageModeler, marksAreMadeMovedKeptAndDeleted) {
    clickTool(gui, edgeTool);
    gui.drag(upper(20, 20), upper(90, 40));
    load("missing.tga");
    ASSERT_EQ(gui.title(), "Load image");
    EXPECT_THAT(gui.nth<textObjDef>().text, testing::EndsWith("missing.tga\nThe file does not exist."));
    gui.clickButton("Ok");
    EXPECT_EQ(gui.nth<toolGrpObjDef>().selected, edgeTool);
    load("photo.tga");
    load("photo.tga");
    ASSERT_THAT(gui.nth<selectObjDef>().texts, ElementsAre("photo", "photo"));
    EXPECT_EQ(gui.pixel(upper(20, 265)), 0xCCCCCCU) << "the photograph is clipped";

    clickTool(gui, edgeTool);
    gui.drag(upper(20, 20), upper(90, 40));
    // Starts a pixel or two off the mark at {90, 40} and still takes hold of it, giving edge {1,
    // 2}. The lone click gives {3, 3}, an edge to itself, which keeps point 3 when the deletion
    // below drops the points left without an edge.
    gui.drag(upper(91, 42), upper(200, 100));
    gui.click(upper(300, 30));
    EXPECT_THAT(model().edges, ElementsAre(ElementsAre(0, 1), ElementsAre(1, 2), ElementsAre(3, 3)));

    gui.moveTo(gui.centreOf(gui.nth<selectObjDef>(1)));
    gui.key(keys::down);
    clickTool(gui, moveTool);
    gui.drag(lower(200, 100), lower(250, 150));
    EXPECT_EQ(model().images[0].positions[2], (pointDef{200, 100}));
    EXPECT_EQ(model().images[1].positions[2], (pointDef{250, 150}));

    gui.clickButton("Cancel");
    gui.run(imgModelerWinOpen);
    clickTool(gui, deleteTool);
    gui.click(upper(90, 40));
    EXPECT_THAT(model().images[0].positions, ElementsAre(pointDef{300, 30}));
}

TEST_F(imageModeler, badFileNamesLoadNothing) {
    for (const char* answer : badAnswers) {
        load(answer);
        // Some answers leave the file dialog open and others bring up an error; either has to go
        // before the next load can reach the tools.
        if (gui.title() == "File") {
            gui.clickButton("Cancel");
        } else if (gui.title() == "Load image") {
            gui.clickButton("Ok");
        }
        EXPECT_TRUE(model().images.empty()) << answer;
    }
}

TEST_F(imageModeler, aPhotographEditedToASmallerSizeKeepsItsMarksInBothViews) {
    load("photo.tga");
    imgModelerAddPoint(model(), 0, {300, 30});
    gui.click({30, 290});
    chooseMenuItem(gui, "File", "New");
    answerDialog(gui, {"8", "8"});
    chooseMenuItem(gui, "File", "Exit");
    for (const auto pixelOf : {upper, lower}) {
        // The new picture is 8 pixels wide, so {20, 20} shows the background, while the mark at x
        // = 300 is still drawn far outside the picture.
        EXPECT_EQ(gui.pixel(pixelOf(4, 4)), 0x000000U);
        EXPECT_EQ(gui.pixel(pixelOf(20, 20)), 0xCCCCCCU);
        EXPECT_EQ(gui.pixel(pixelOf(302, 30)), 0xFFFF00U);
    }
}

TEST_F(imageModeler, camerasAreDraggedAndThePointsShowAsDots) {
    load("photo.tga");
    load("photo.tga");
    imgModelerDef& edited = model();
    const camera3dDef& camera = edited.images[1].camera;
    constexpr pointDef centre = {250, 235};
    clickTool(gui, cameraTool);
    // The origin is drawn at centre and a pixel is one unit, with x running to the left: a camera
    // at x = -100 is picked up 100 pixels to the right. Both cameras start there and the drag
    // takes the second.
    gui.drag({centre.x + 100, centre.y}, {centre.x + 60, centre.y - 80});
    EXPECT_EQ(edited.images[0].camera.position, (vector3dDef{-100, 0, 0}));
    EXPECT_EQ(camera.position, (vector3dDef{-60, -80, 0}));
    gui.key(keys::left);
    gui.key(keys::up);
    gui.press({centre.x + 60, centre.y - 80});
    gui.release({centre.x + 60, centre.y - 80});
    gui.type("z");
    gui.drag({centre.x - 60, centre.y + 80}, {centre.x, centre.y + 100});
    gui.drag({centre.x, centre.y + 100}, centre, 1);
    EXPECT_EQ(camera.position, vector3dDef{});
    EXPECT_EQ(camera.direction, (vector3dDef{0, 1, 0}));
    gui.clickButton("Ok");

    const auto whitePixelsInView = [&] {
        clickTool(gui, viewTool);
        const int count = countPixels(gui, 0xFFFFFF);
        gui.click(gui.nth<buttonObjDef>());
        return count;
    };
    // The view may have white pixels of its own, so the points are measured against a count taken
    // without them. Three points are the fewest that give a mesh.
    const int withoutPoints = whitePixelsInView();
    for (int point = 0; point < 3; ++point) {
        imgModelerAddPoint(edited, 0, {});
    }
    EXPECT_GT(whitePixelsInView(), withoutPoints);
}

} // namespace
} // namespace vandrel
