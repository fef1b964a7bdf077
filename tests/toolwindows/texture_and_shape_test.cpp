/*
 * Drives the texture list and the 2D shape editor through simulated clicks, drags and typed
 * answers, then checks widgets, screen pixels and the document. Two fixtures each hold a document,
 * a driver and the result the window hands back. A test starts the window through the driver,
 * steps it from outside, and reads that result only after the window has closed. Textures are
 * shared midmap handles, so many checks turn on whether an edit reaches every holder or only a
 * copy. Steps depend on the ones before them: a dialog left open or a wrong row selected
 * misdirects all later input.
 */
#include "document/editing/builders.h"
#include "document/editing/undo.h"
#include "document/files/document_file.h"
#include "gui/widgets/select_list.h"
#include "gui/widgets/tool_group.h"
#include "render3d/texture/midmap.h"
#include "support/base/scratch_dir.h"
#include "support/render3d/mesh_check.h"
#include "support/toolwindows/dialog_steps.h"
#include "toolwindows/shape/shape_editor.h"
#include "toolwindows/shape/shape_window.h"
#include "toolwindows/textures/texture_list_window.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

using texts = std::vector<std::string>;

// New elements go to the front of the list, which is why front() is the texture just added. The
// returned handle shares the midmap with the document, so a test can see later repainting through
// it.
midmapPtr addPlainTexture(edit3dDef& document, std::string name, rgbValue color, int side = 64) {
    document.textures.addElem(newTextureElem(std::move(name), *newRaster(side, side, color)));
    return document.textures.front().data.midmap;
}

// One texel is enough to identify a picture here, because the tests that call this fill their
// textures with a single colour.
rgbValue firstTexel(const midmapPtr& midmap) {
    return colorToRgb(midmap->levels[0].at(0, 0));
}

struct TextureList : testing::Test {
    void open(const midmapPtr& current = nullptr) {
        // The handle is captured by value because the window is still in use after open() has
        // returned, when the reference parameter may be gone. chosen is assigned only once the
        // window closes.
        gui.run([this, current] { chosen = textureListWinOpen(document, current); });
    }

    texts names() { return gui.nth<selectObjDef>().texts; }
    // The fields are width, height and scale of the level on show, in that order.
    texts fields() { return {inputText(gui, 0), inputText(gui, 1), inputText(gui, 2)}; }

    editObj3dDef& cubeWith(const midmapPtr& midmap) {
        editObj3dDef& cube = *modelerNewCube(document, 1, 1, 1);
        cube.mesh.textures = {midmap};
        return cube;
    }

    // Replaces the selected texture's picture with a blank square one, which is black. Whether the
    // result is accepted depends on the side: a texture in use takes only a picture of its own
    // size.
    void editIntoBlack(std::string_view side) {
        gui.clickButton("Edit");
        chooseMenuItem(gui, "File", "New");
        answerDialog(gui, {side, side});
        chooseMenuItem(gui, "File", "Exit");
    }

    scratchDir folder;
    edit3dDef document;
    midmapPtr chosen;
    // Declared last so that it is destroyed first: the running window refers to document and
    // chosen, which must outlive it.
    guiDriver gui;
};

TEST_F(TextureList, AddsAnImageShowsItsLevelsAndSavesItUnchanged) {
    runTool("convert -size 1024x1024 gradient:red-blue -depth 8 -orient TopLeft sky.tga");
    addPlainTexture(document, "old", 0xFF0000);
    open();
    gui.clickButton("Add");
    answerDialog(gui, {"sky.tga"});
    EXPECT_EQ(fields(), (texts{"256", "256", "1:4"}));
    const auto& bar = gui.nth<scrollObjDef>();
    EXPECT_EQ(bar.position, 250);
    // Scrolling to the far end shows the smallest level: 1024 / 256 = 4 texels a side.
    gui.drag({150, 437}, {260, 437});
    EXPECT_EQ(fields(), (texts{"4", "4", "1:256"}));

    gui.clickButton("Save ...");
    answerDialog(gui, {"copy.tga"});
    // The metric counts differing pixels and is printed on the error stream, hence the
    // redirection; a leading 0 means none differ. The 4 x 4 level was on show while saving, so
    // this also proves that the full picture is written.
    EXPECT_EQ(runTool("compare -metric AE sky.tga copy.tga null: 2>&1").front(), '0');
    gui.clickButton("Save ...");
    answerDialog(gui, {"copy.png"});
    EXPECT_EQ(
        readWarning(gui, "Save Texture"),
        "Can't save the image (.pcx, .tga or .jpg)\ncopy.png\nThe name must end in .pcx, .tga or .jpg.");
    putFile("letter.tga", "Dear reader");
    gui.clickButton("Add");
    answerDialog(gui, {"letter.tga"});
    EXPECT_EQ(readWarning(gui, "Load Texture"),
              "Loading failed :\nletter.tga\nIt is not a file of this kind: it looks like a text file.");
    // A failed load leaves the selection and the level on show as they were.
    EXPECT_EQ(fields(), (texts{"4", "4", "1:256"}));
    answerDialog(gui);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->width(), 1024);
}

TEST_F(TextureList, KeepsTheChosenLevelAndStartsOnTheGivenTexture) {
    const midmapPtr oldest = addPlainTexture(document, "a", 0xFF0000, 256);
    addPlainTexture(document, "b", 0x0000FF);
    open(oldest);
    EXPECT_EQ(gui.pixel({30, 30}), 0xFF0000U);
    gui.drag({128, 437}, {146, 437}, 1);
    EXPECT_EQ(inputText(gui, 2), "1:2");
    // Row 60 holds "a", which is already selected, so its level must stay at 1:2. Row 45 above it
    // holds the newer "b".
    gui.click({400, 60});
    EXPECT_EQ(inputText(gui, 2), "1:2");
    gui.click({400, 45});
    EXPECT_EQ(gui.pixel({30, 30}), 0x0000FFU);
    gui.clickButton("Cancel");
    EXPECT_FALSE(chosen);
}

TEST_F(TextureList, AnEmptyListGivesNothingAndABadSizeIsRefusedWithTheDialogOpen) {
    open();
    // With nothing selected these buttons must do nothing; a dialog opened by one of them would
    // swallow the steps that follow.
    for (const char* command : {"Del", "Dup", "Edit", "Save ..."}) {
        gui.clickButton(command);
    }
    const std::string width = "The width must be a whole number of at most 32767.";
    // Each row gives a width, a height and the start of the expected warning. The last pair passes
    // the limit for a single side but not the one for the area: 20000 x 20000 is 400000000 pixels,
    // above 134217728.
    const std::tuple<const char*, const char*, std::string> refused[] = {
        {"", "5", numberRefusal("", width)},
        {"abc", "5", numberRefusal("abc", width)},
        {"nan", "5", numberRefusal("nan", width)},
        {"1e39", "5", numberRefusal("1e39", width)},
        {"99999999999", "5", numberRefusal("99999999999", width)},
        {"40000", "5", numberRefusal("40000", width)},
        {"5", "1.5", numberRefusal("1.5", "The height must be a whole number of at most 32767.")},
        {"20000", "20000",
         "No picture of this size is made.\n20000 x 20000 pixels: a picture is at most 134217728 (2^27) "
         "pixels."},
    };
    for (const auto& [typedWidth, typedHeight, words] : refused) {
        SCOPED_TRACE(words);
        gui.clickButton("New");
        answerDialog(gui, {"", typedWidth, typedHeight});
        EXPECT_EQ(readWarning(gui, "New Texture"),
                  words + "\nA width or height below 1 leaves without a texture.");
        EXPECT_EQ(gui.title(), "New Texture");
        // The refused dialog is still open, so a zero width is used to leave it and bring the next
        // round back to the list.
        answerDialog(gui, {"", "0", "256"});
        EXPECT_EQ(gui.title(), "Texture List");
        EXPECT_TRUE(document.textures.empty());
    }
    // A whole number below 1 leaves, whatever the other field holds, and however far below 1 it is.
    const std::pair<const char*, const char*> leaving[] = {
        {"0", "256"},   {"256", "-1"},         {" -7 ", "0"},         {"abc", "0"},
        {"40000", "0"}, {"0", "1.5"},          {"-99999999999", "5"}, {"5", "-99999999999"},
        {"", "-1"},     {"-1", "99999999999"}, {"+0", "20000"},
    };
    for (const auto& [typedWidth, typedHeight] : leaving) {
        gui.clickButton("New");
        answerDialog(gui, {"", typedWidth, typedHeight});
        // Stops at the first failure, since the next round can only press New from the list
        // window.
        ASSERT_EQ(gui.title(), "Texture List") << typedWidth << " x " << typedHeight;
    }
    EXPECT_TRUE(document.textures.empty());
    gui.clickButton("New");
    answerDialog(gui, {"bad", "4", "3"});
    EXPECT_EQ(names(), texts{"bad"});
    gui.clickButton("Del");
    EXPECT_EQ(fields(), (texts{"0", "0", "0"}));
    answerDialog(gui);
    EXPECT_FALSE(chosen);
    EXPECT_TRUE(document.textures.empty());
}

TEST(TextureListClosing, AProgramThatClosesOverNewAddsNoTexture) {
    edit3dDef document;
    {
        // The inner scope destroys the driver while the New dialog is still waiting, and the
        // document outlives it so that it can be checked afterwards.
        guiDriver gui;
        gui.run([&] { std::ignore = textureListWinOpen(document, nullptr); });
        gui.clickButton("New");
        ASSERT_EQ(gui.title(), "New Texture");
    }
    EXPECT_TRUE(document.textures.empty());
}

TEST_F(TextureList, AnEditedCopyKeepsItsOwnImageThroughAFile) {
    cubeWith(addPlainTexture(document, "texture", 0xFF0000));
    open();
    gui.clickButton("New");
    answerDialog(gui);
    // New has put texture_2 on top, so the second row is the red original. Dup therefore copies
    // the red picture, and only that copy is painted black.
    gui.click({400, 60});
    gui.clickButton("Dup");
    EXPECT_EQ(names(), (texts{"texture_3", "texture_2", "texture"}));
    editIntoBlack("64");
    answerDialog(gui);
    cubeWith(chosen);

    edit3dDef loaded;
    ASSERT_TRUE(save3dEdit(document, "two.3de") && load3dEdit(loaded, "two.3de"));
    // Objects are stored in the order they were made, unlike textures, so front is the cube with
    // the original and back the one with the edited copy.
    EXPECT_EQ(firstTexel(loaded.objects.front().data.mesh.textures.at(0)), 0xFF0000U);
    EXPECT_EQ(firstTexel(loaded.objects.back().data.mesh.textures.at(0)), 0x000000U);
}

TEST_F(TextureList, ATextureInUseIsRepaintedButNeitherResizedNorDeleted) {
    const midmapPtr used = addPlainTexture(document, "used", 0xFF0000);
    cubeWith(used);
    open();
    gui.clickButton("Del");
    EXPECT_EQ(readWarning(gui, "Delete Texture"),
              "The texture used is kept.\nFaces of the document show it.");
    editIntoBlack("8");
    EXPECT_EQ(gui.title(), "Edit Texture");
    // Closes the dialog that the change from 64 to 8 brought up; the texture must still be red
    // after it.
    answerDialog(gui);
    EXPECT_EQ(firstTexel(used), 0xFF0000U);
    editIntoBlack("64");
    // A picture of the same size is painted into the existing midmap, so the handle taken before
    // the edit sees the change.
    EXPECT_EQ(firstTexel(used), 0x000000U);
    EXPECT_EQ(names(), texts{"used"});
}

TEST_F(TextureList, AnUndoCopyKeepsItsTextureThroughResizingAndDeleting) {
    cubeWith(addPlainTexture(document, "gone", 0xFF0000));
    // The undo step must be recorded before the deletion, as it holds the only cube that shows the
    // texture. After that no object in the document uses it, so resizing and deleting are allowed.
    edit3dAddUndo(document, undoKind::deleted, "delete", actionCode::objectSelect);
    delSelected3dObj(document);
    open();
    editIntoBlack("8");
    EXPECT_EQ(fields(), (texts{"8", "8", "1:1"}));
    gui.clickButton("Del");
    // Cancel only withholds a choice; the deletion already made in the document stands.
    gui.clickButton("Cancel");
    EXPECT_TRUE(document.textures.empty());

    edit3dUndoSteps(document, 1);
    const midmapPtr kept = document.objects.front().data.mesh.textures.at(0);
    EXPECT_EQ(kept->width(), 64);
    EXPECT_EQ(firstTexel(kept), 0xFF0000U);
}

struct ShapeWindow : testing::Test {
    // The values are positions in the tool group, used both for clicking and for comparing with
    // its selected index, so their order must match the window's.
    enum toolIndex { moveTool, addTool, deleteTool, pointsTool, materialTool, zoomTool };

    ShapeWindow() {
        addPlainTexture(document, "bark", 0xFF00FF);
        gui.run([this] { made = editPoly2dObjWinOpen(document, "2d polygon"); });
    }

    /// Where a point lies at the first zoom.
    static pointDef pixelOf(point2dDef point) {
        // The origin lies at pixel (261, 151), with ten pixels to a unit and y pointing up: (0, 5)
        // becomes (261, 101).
        return {261 + toInt(point.x * 10), 151 - toInt(point.y * 10)};
    }
    // Refers to the live points of the open editor, so a test that needs an earlier state must
    // copy them.
    std::vector<point2dDef>& points() { return gui.nth<planeObj3dEditDef>().shape.points; }

    void chooseTexture() {
        clickTool(gui, materialTool);
        gui.clickButton("Texture");
        answerDialog(gui);
    }

    edit3dDef document;
    obj3dPtr made;
    guiDriver gui;
};

TEST_F(ShapeWindow, OkAtOnceGivesAGreenTwoSidedLeaf) {
    answerDialog(gui);
    ASSERT_TRUE(made && isSoundMesh(*made));
    EXPECT_EQ(made->nbVertex(), 16);
    double front = 0;
    for (const face3dDef& face : made->faces) {
        EXPECT_EQ(face.material.color, colors::green);
        // Sums only the faces turned towards positive z. In a two-sided leaf they make up half of
        // the whole area.
        front += face.normal.local.z > 0 ? faceArea(*made, face) : 0;
    }
    EXPECT_NEAR(front, meshArea(*made) / 2, 1e-3);
}

TEST_F(ShapeWindow, AnchorsAreMovedAddedAndDeleted) {
    gui.drag(pixelOf({0, 5}), pixelOf({1, 8}));
    EXPECT_EQ(points().front(), (point2dDef{1, 8}));
    // The outline is closed by repeating its first point at the end, so moving that anchor must
    // move both entries.
    EXPECT_EQ(points().back(), (point2dDef{1, 8}));
    const std::vector<point2dDef> before = points();

    clickTool(gui, addTool);
    gui.click(pixelOf({5, 1.5}));
    ASSERT_EQ(points().size(), 10U);
    EXPECT_GT(points()[6].x, 2);

    clickTool(gui, deleteTool);
    clickTool(gui, pointsTool);
    // Clicking the points tool does not select it, so the clicks below still delete.
    EXPECT_EQ(gui.nth<toolGrpObjDef>().selected, deleteTool);
    gui.click(pixelOf({1, 8}));
    gui.click(pixelOf({-4, 4}));
    EXPECT_EQ(points().size(), 10U);
    gui.click(pixelOf(points()[6]));
    EXPECT_EQ(points(), before);
    gui.clickButton("Cancel");
    EXPECT_FALSE(made);
}

TEST_F(ShapeWindow, ADragThatEndsOnAScrollBarLetsGo) {
    gui.drag(pixelOf({4, 4}), {412, 152}, 1);
    clickTool(gui, deleteTool);
    const std::vector<point2dDef> before = points();
    // If the first drag had kept hold of its point, this movement over the plane would carry it
    // along.
    gui.drag({150, 30}, {160, 40});
    EXPECT_EQ(points(), before);
}

TEST_F(ShapeWindow, ATextureShowsBehindTheShapeAndIsCentredOnIt) {
    gui.drag(pixelOf({0, -5}), pixelOf({1.5, -2}));
    chooseTexture();
    EXPECT_EQ(gui.pixel(pixelOf({-0.5, 0.5})), 0xFF00FFU);
    EXPECT_EQ(gui.pixel(pixelOf({-5.5, 0.5})), 0U);
    clickTool(gui, zoomTool);
    answerDialog(gui, {"20"});
    // pixelOf still assumes the first zoom, so this is the same pixel, 55 left of the origin. The
    // 64-texel picture reaches 32 pixels from its centre at zoom 10 and 64 at zoom 20, so it now
    // covers that pixel.
    EXPECT_EQ(gui.pixel(pixelOf({-5.5, 0.5})), 0xFF00FFU);
    answerDialog(gui);

    ASSERT_TRUE(made && isSoundMesh(*made));
    EXPECT_EQ(made->textures.at(0), document.textures.front().data.midmap);
    // The picture's centre (32, 32) falls on the origin at ten texels to a unit, with y downwards.
    // The anchor dragged to (1.5, -2) thus gets 32 + 15 = 47 and 32 + 20 = 52.
    EXPECT_TRUE(std::ranges::any_of(made->faces, [](const face3dDef& face) {
        return std::ranges::count(face.texturePos, texelDef{47, 52});
    }));
}

TEST_F(ShapeWindow, SurvivesAnyZoomAndAColourDropsTheTexture) {
    chooseTexture();
    texts answers = {"0.5", "1e9", "1e-38", "3e38"};
    answers.insert(answers.end(), std::begin(badAnswers), std::end(badAnswers));
    for (const std::string& answer : answers) {
        clickTool(gui, zoomTool);
        answerDialog(gui, {answer});
        // Whatever was typed, the zoom must stay positive. The drag and click that follow exercise
        // the conversion from pixels at that zoom; where they land does not matter.
        EXPECT_GT(gui.nth<planeObj3dEditDef>().view.zoom, 0) << answer;
        clickTool(gui, moveTool);
        gui.drag(pixelOf({0, 0}), pixelOf({3, 3}), 1);
        clickTool(gui, addTool);
        gui.click(pixelOf({5, 5}));
    }
    clickTool(gui, materialTool);
    gui.clickButton("Color filled");
    answerDialog(gui);
    // The first answer accepts the colour, this one closes the shape window and delivers the
    // object.
    answerDialog(gui);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->textures.empty());
}

} // namespace
} // namespace vandrel
