/*
 * Exercises the 3D preview, the ray tracing dialog, the progress window of a render and the window
 * showing its result, largely through a driver that works inside the test process. One test
 * instead runs the separate ray_demo program on a virtual desktop. Windows are opened inside
 * gui.run and work on meshes and scenes owned by the test, which must outlive them. Tests that
 * render do so inside whileBusy, press Stop there, and wait until the driver is idle before they
 * judge how much of the picture was traced.
 */
#include "base/image_files/image_files.h"
#include "gui/widgets/button.h"
#include "gui/widgets/labels.h"
#include "support/base/pictures.h"
#include "support/base/scratch_dir.h"
#include "support/gui/gui_driver.h"
#include "support/gui/virtual_desktop.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"
#include "support/toolwindows/dialog_steps.h"
#include "toolwindows/preview/view3d.h"
#include "toolwindows/preview/view3d_window.h"
#include "toolwindows/ray_tracing/raster_window.h"
#include "toolwindows/ray_tracing/ray_dialog.h"
#include "toolwindows/ray_tracing/ray_progress.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vandrel {
namespace {

void chooseFile(guiDriver& gui, std::string_view name) {
    gui.fillInput(0, name);
    gui.clickButton("Ok");
}

void dismissWarning(guiDriver& gui, std::string_view title) {
    // Guards the click, since other windows have an Ok button too. A failure ends only this
    // helper; the calling test goes on.
    ASSERT_EQ(gui.title(), title);
    gui.clickButton("Ok");
}

TEST(Preview, KeysMoveTheCameraAroundTheMeshes) {
    const obj3dPtr cube = sampleCube(40);
    const vector3dDef centre = {20, 0, 0};
    // Replaces the mesh's own bounds by a sphere that is not centred on the origin, so a camera
    // circling the wrong point would be noticed.
    cube->bounds = {{.center = {centre}, .radius = 60}};
    guiDriver gui;
    gui.run([&] { view3dWinOpen({cube.get()}); });
    const view3dDef& view = gui.nth<view3dDef>();
    gui.click(view);
    const rasterDef start = gui.pixels();

    for (int press = 0; press < 18; ++press) {
        gui.key(keys::up);
    }
    // After 18 presses depth is measured along the world's y axis, yet the centre still lies 150
    // ahead: the camera has gone round the sphere at a constant distance.
    EXPECT_TRUE(isNear(pointTransform(centre, view.worldToView), {-20, 0, 150}, 0.01F));
    EXPECT_TRUE(isNear(view.worldToView.rows[2], {0, 1, 0}));

    gui.key('-');
    gui.hold({keys::leftShift});
    // The two keys do not cancel out: together they bring the centre 9 nearer, from 150 to 141.
    gui.key('+');
    EXPECT_NEAR(pointTransform(centre, view.worldToView).z, 141, 0.01);
    EXPECT_FALSE(gui.pixels() == start);
    // One key undoes the turning and the zooming alike, back to the identical picture.
    gui.key('C');
    EXPECT_TRUE(gui.pixels() == start);
}

TEST(Preview, RemembersTheDrawTypeAndSavesItsOwnPicture) {
    const scratchDir folder;
    const obj3dPtr cube = sampleCube(40);
    applySampleTexture(*cube);
    guiDriver gui;
    gui.run([&] { view3dWinOpen({cube.get()}); });
    EXPECT_EQ(gui.pixel({230, 230}), 0xFF0000U);
    gui.click({50, 50}, pointerButton::secondary);
    gui.clickButton("Edges");
    gui.clickButton("Ok");

    gui.run([&] { view3dWinOpen({cube.get()}); });
    // The new window shows white where the textured cube was red, so the choice of edges has
    // outlasted the window in which it was made.
    EXPECT_EQ(gui.pixel({230, 230}), 0xFFFFFFU);
    const view3dDef& view = gui.nth<view3dDef>();
    gui.click(view);
    gui.key('s');
    chooseFile(gui, "cube.pcx");
    // Compared with the canvas of the view and not with the whole window, whose frame and controls
    // do not belong in the file.
    EXPECT_EQ(*loadRaster("cube.pcx"), *canvasToRaster(*view.canvas));

    gui.click(view);
    gui.key('s');
    chooseFile(gui, "missing/cube.pcx");
    EXPECT_EQ(readWarning(gui, "Save Raster"), "Saving failed\nmissing/cube.pcx\nThe folder does not exist.");
    // The draw type is remembered beyond this test, so the textured one is chosen again for tests
    // that run later in the process.
    gui.click({50, 50}, pointerButton::secondary);
    gui.clickButton("Textured");
}

TEST(RayDialog, TakesTheTypedValuesAndTellsARefusedSize) {
    rayTraceSceneDef scene;
    // Starts as true so that the false after Cancel must have come from the dialog.
    bool accepted = true;
    guiDriver gui;
    gui.run([&] { accepted = rayWinOpen(scene); });
    gui.fillInput(3, "9");
    gui.clickButton("Cancel");
    EXPECT_FALSE(accepted);
    // Cancel leaves the scene as it was: the depth typed above is dropped, and no picture is
    // allocated.
    EXPECT_EQ(scene.maxDepth, 5);
    EXPECT_EQ(scene.output, nullptr);

    gui.run([&] { accepted = rayWinOpen(scene); });
    gui.fillInput(0, "64");
    gui.fillInput(1, "10");
    gui.fillInput(2, "1.5");
    gui.clickButton("Ok");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(std::pair(scene.output->width, scene.output->height), std::pair(64, 10));
    EXPECT_EQ(scene.focal, 1.5F);
    EXPECT_EQ(scene.maxDepth, 5);

    gui.run([&] { accepted = rayWinOpen(scene); });
    // Each side is within its own limit, but 30000 x 30000 = 900,000,000 pixels exceed the
    // 134,217,728 allowed for the whole picture.
    gui.fillInput(0, "30000");
    gui.fillInput(1, "30000");
    gui.clickButton("Ok");
    EXPECT_EQ(readWarning(gui, "Ray tracing"), "No picture of this size is made.\n30000 x 30000 pixels: a "
                                               "picture is at most 134217728 (2^27) pixels.");
    // The warning has left the dialog open, so it still has to be closed.
    gui.clickButton("Cancel");
    EXPECT_FALSE(accepted);
}

TEST(RayDialog, ASizeOrFieldOfViewThatIsNoNumberOrTooSmallIsRefusedAndTheDialogStaysOpen) {
    rayTraceSceneDef scene;
    bool accepted = false;
    guiDriver gui;
    gui.run([&] { accepted = rayWinOpen(scene); });
    const std::string width = "The width must be a whole number from 10 to 32767.";
    const std::string height = "The height must be a whole number from 10 to 32767.";
    const std::string view = "The field of view must be a number greater than 0.";
    // Only one field is wrong in each row, so the message must name that field. A width of 9 lies
    // just below the limit of 10; "nan" is refused although number parsers commonly accept it.
    const std::tuple<const char*, const char*, const char*, std::string> cases[] = {
        {"abc", "200", "1", numberRefusal("abc", width)},
        {"0", "200", "1", numberRefusal("0", width)},
        {"9", "200", "1", numberRefusal("9", width)},
        {"320", "", "1", numberRefusal("", height)},
        {"320", "64.5", "1", numberRefusal("64.5", height)},
        {"320", "200", "0", numberRefusal("0", view)},
        {"320", "200", "abc", numberRefusal("abc", view)},
        {"320", "200", "", numberRefusal("", view)},
        {"320", "200", "nan", numberRefusal("nan", view)},
        {"320", "200", "-2", numberRefusal("-2", view)},
        {"320", "200", "1e300", tooLargeRefusal("1e300", "The field of view", "of at most 3.4028235e38")},
    };
    for (const auto& [typedWidth, typedHeight, typedView, words] : cases) {
        SCOPED_TRACE(fmt::format("{} x {}, {}", typedWidth, typedHeight, typedView));
        // One dialog serves all the rows. The titles differ in a capital: "Ray tracing" belongs to
        // the warning, "Ray Tracing" to the dialog.
        EXPECT_EQ(refusalOf(gui, {typedWidth, typedHeight, typedView}, "Ray tracing"), words);
        EXPECT_EQ(gui.title(), "Ray Tracing");
        EXPECT_EQ(scene.output, nullptr);
    }
    // The dialog still works after the refusals, and the height of 10 is the smallest one
    // accepted.
    answerDialog(gui, {"320", "10", "0.5"});
    ASSERT_TRUE(accepted);
    EXPECT_EQ(std::pair(scene.output->width, scene.output->height), std::pair(320, 10));
    EXPECT_EQ(scene.focal, 0.5F);
}

TEST(RayDialog, ARasterBackgroundNeedsAReadableFile) {
    const scratchDir folder;
    const rasterPtr sky = photoLike(8, 6);
    ASSERT_TRUE(saveRaster(*sky, "sky.tga"));
    rayTraceSceneDef scene;
    guiDriver gui;
    gui.run([&] { EXPECT_TRUE(rayWinOpen(scene)); });
    // Picks the raster background by its position in the dialog; the Cfg button then asks for its
    // file.
    gui.click({330, 62});
    gui.clickButton("Cfg");
    chooseFile(gui, "missing.tga");
    EXPECT_THAT(gui.nth<textObjDef>().text, testing::EndsWith("missing.tga\nThe file does not exist."));
    dismissWarning(gui, "Ray tracing");
    // The failed load has left the background without a picture, so Ok raises a second warning and
    // the dialog stays open.
    gui.clickButton("Ok");
    dismissWarning(gui, "Ray tracing");

    gui.clickButton("Cfg");
    chooseFile(gui, "sky.tga");
    gui.clickButton("Ok");
    EXPECT_EQ(scene.backgroundMode, backgroundKind::raster);
    ASSERT_TRUE(scene.backgroundRaster);
    EXPECT_EQ(*scene.backgroundRaster, *sky);
}

TEST(RayProgress, OnlyItsOwnButtonsAnswerDuringALargeRender) {
    // Countless lights make the render last for minutes.
    const obj3dPtr wall = sampleGrid(1);
    // With 1920 x 1200 = 2,304,000 pixels and 2000 lights, there are up to 4,608,000,000 pairs of
    // pixel and light to work out.
    rayTraceSceneDef scene = {.objects = {wall.get()},
                              .lights = std::vector<light3dDef>(2000, {.position = {{0, 0, 50}}}),
                              .camera = {{0, 0, 50}, {0, 0, -1}, {0, 1, 0}},
                              .output = newRaster(1920, 1200)};
    int commands = 0;
    buttonObjDef command = {.head = {.y = 10, .x = 10, .width = 70, .height = 20},
                            .label = "Delete",
                            .callback = [&] { ++commands; }};
    graphWinDef mainWindow;
    guiDriver gui;
    gui.run([&] {
        addObject(mainWindow, command);
        addWindow(mainWindow, placement::left, placement::top, "Main", 100, 100);
    });

    gui.whileBusy([&] {
        gui.run([&] { rayTracingWithProgress(scene); });
        const windowId progress = gui.windowTitled("Ray Tracing");
        gui.useWindow(mainWindow.id);
        // Pressed while the render is running, the button of the other window must not act,
        // neither now nor once the render has ended: the counter is still 0 at the end.
        gui.clickButton("Delete");
        gui.useWindow(progress);
        // The lower edge of the button has to be on the screen, or a user could not stop the
        // render.
        EXPECT_LT(gui.labelled<buttonObjDef>("Stop").head.y + buttonHeight, screenDef().height);
        gui.clickButton("Stop");
    });
    // The picture is read only after this, when the render has wound up and nothing writes to it
    // any more.
    gui.waitUntilIdle();
    EXPECT_EQ(gui.windowCount(), 1);
    EXPECT_EQ(commands, 0);
    // A traced first pixel and an untouched last one show that the render was stopped part of the
    // way down and kept what it had.
    EXPECT_NE(scene.output->pixels.front(), 0U);
    EXPECT_EQ(scene.output->pixels.back(), 0U);
    // The window refers to objects local to this test, so it is removed before they go out of
    // scope.
    gui.run([&] { rmWindow(mainWindow.id); });
}

TEST(RayProgress, ShowsEachRowOnceThoseAboveItAreWhole) {
    // Rows finish out of order on several threads. Narrow ones take long enough for every build. The lights
    // overexpose the wall to nearly white, which the window's grey and the black of rows to come are not.
    const auto isLit = [](rgbValue pixel) { return redOf(pixel) > 250; };
    const obj3dPtr wall = sampleGrid(1);
    rayTraceSceneDef scene = {.objects = {wall.get()},
                              .lights = std::vector<light3dDef>(20'000, {.position = {{0, 0, 50}}}),
                              .camera = {{0, 0, 50}, {0, 0, -1}, {0, 1, 0}},
                              .focal = 20,
                              .output = newRaster(40, 1200)};
    guiDriver gui;
    gui.whileBusy([&] {
        gui.run([&] { rayTracingWithProgress(scene); });
        // Scans the left column of the picture, which starts at (10, 10) in the window, and gives
        // the last lit row among the first 100, or -1 if there is none.
        const auto lastShownRow = [&] {
            const rasterDef shown = gui.pixels();
            int last = -1;
            for (int row = 0; row < 100; ++row) {
                last = isLit(shown.at(10, 10 + row)) ? row : last;
            }
            return last;
        };
        ASSERT_TRUE(eventually([&] { return lastShownRow() > 0; }));
        const int lastRow = lastShownRow();
        // A row that is shown must already hold its final colours, so it has to agree with the
        // output although the threads are still at work further down.
        for (int row = 0; row <= lastRow; ++row) {
            EXPECT_EQ(gui.pixel({10, 10 + row}), scene.output->at(0, row)) << row;
        }

        // Redrawn, the window reads only rows that no thread writes any more, and shows black below them.
        const rasterDef before = gui.pixels();
        // Resizing to the same size changes nothing but makes the window draw itself again.
        gui.resize(before.width, before.height);
        ASSERT_TRUE(eventually([&] { return isLit(gui.pixel({10, 10})); }));
        const rasterDef redrawn = gui.pixels();
        int firstDark = 0;
        while (isLit(redrawn.at(10, 10 + firstDark))) {
            ++firstDark;
        }
        // Below the first dark row no lit row may follow, even if a thread has finished one there,
        // because rows are shown only in an unbroken run from the top.
        for (int row = firstDark; row < 100; ++row) {
            EXPECT_EQ(redrawn.at(10, 10 + row), 0U) << row;
        }
        gui.clickButton("Stop");
    });
    gui.waitUntilIdle();
    EXPECT_EQ(gui.windowCount(), 0);
    EXPECT_EQ(scene.output->pixels.back(), 0U);
}

TEST(RayProgress, OnARealDesktopALargeRenderIsStoppedAndSaved) {
    const scratchDir folder;
    const virtualDesktop desktop;
    childProcess demo({builtProgram("ray_demo")});
    // The position lies within the Quit button of the demo's main window, whose left and top edges
    // are both at 10.
    const auto clickQuit = [&] {
        desktop.send("search --name '^Main$' windowactivate --sync");
        desktop.click("Main", {40, 20});
    };
    const int progressHeight = desktop.pixels("Ray Tracing").height;
    // The render is still running, so this click must be lost. The file "clicks" proves it at the
    // end: it holds a single "+", from the second call.
    clickQuit();
    desktop.click("Ray Tracing", {320, progressHeight - 20});

    desktop.awaitFocus("Raster");
    const int resultHeight = desktop.pixels("Raster").height;
    desktop.click("Raster", {40, 20});
    // The pointer is put over the name field, and the focus awaited, before any key is sent; keys
    // sent too early could go to another window.
    desktop.moveTo("File", {100, 40});
    desktop.awaitFocus("File");
    desktop.send("type image.tga");
    desktop.send("key Return");
    desktop.awaitFocus("Raster");
    desktop.click("Raster", {40, resultHeight - 20});
    // The demo's main window is used again only once the raster window has gone.
    ASSERT_TRUE(eventually([&] { return !desktop.hasWindow("Raster"); }));
    clickQuit();

    EXPECT_EQ(demo.exitStatus(), 0);
    EXPECT_EQ(fileContents("clicks"), "+");
    // An outside tool reads the file: although the render was stopped early, the picture is saved
    // at its full size.
    EXPECT_TRUE(runTool("tgatoppm image.tga | pamfile").ends_with("1920 by 1200  maxval 255\n"));
}

TEST(RasterWindow, FitsTheScreenAndSavesTheWholeImage) {
    const scratchDir folder;
    const rasterPtr picture = photoLike(1100, 800);
    guiDriver gui;
    gui.run([&] { rstWinOpen(*picture); });
    EXPECT_LT(gui.pixels().width, screenDef().width);
    EXPECT_LT(gui.pixels().height, screenDef().height);
    // The picture is drawn from (100, 10) in the window, so this pixel is its (300, 200), shown
    // without scaling.
    EXPECT_EQ(gui.pixel({400, 210}), picture->at(300, 200));

    gui.clickButton("Save ...");
    chooseFile(gui, "image.bmp");
    EXPECT_EQ(readWarning(gui, "Save Raster"),
              "Saving failed\nimage.bmp\nThe name must end in .pcx, .tga or .jpg.");
    gui.clickButton("Save ...");
    chooseFile(gui, "image.tga");
    gui.clickButton("Ok");
    EXPECT_EQ(gui.windowCount(), 0);
    // The window shows only part of the 1100 x 800 picture, but the file must hold all of it.
    // Decoding with a separate program keeps an error shared by saving and loading from going
    // unnoticed.
    EXPECT_TRUE(ppmToRaster(runTool("tgatoppm image.tga")) == *picture);
}

} // namespace
} // namespace vandrel
