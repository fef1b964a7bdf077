/*
 * Drives the image editor as a user would: the tests choose from menus, fill in windows, click
 * tools and drag over the picture, then compare the raster, the text fields or the screen with
 * what is expected. The fixture opens the editor on a raster, keeps a pointer to its picture
 * widget and receives the final picture once Exit is chosen. Edits add up within one opening, so
 * tests that need a fresh start reopen the editor. Expected pictures come from ImageMagick, from a
 * plain filter loop or from fixed numbers.
 */
#include "base/effects/filters.h"
#include "base/image/raster_ops.h"
#include "base/image_files/image_files.h"
#include "gui/core/services.h"
#include "gui/widgets/cell_array.h"
#include "gui/widgets/input.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/menu.h"
#include "gui/widgets/paint.h"
#include "gui/widgets/radio.h"
#include "gui/widgets/tool_group.h"
#include "imgedit/image_editor.h"
#include "imgedit/widgets/draw_raster.h"
#include "imgedit/widgets/spline_edit.h"
#include "support/base/pictures.h"
#include "support/base/scratch_dir.h"
#include "support/gui/gui_driver.h"

#include <gmock/gmock.h>

#include <thread>

namespace vandrel {
namespace {

constexpr rgbValue white = 0xFFFFFF;
// Where pixel (0, 0) of an unscrolled picture lies on the screen; at(5, 5) is therefore (95, 40).
constexpr pointDef viewCorner = {90, 35};

// The values index the boxes of toolGrpLayout, so their order has to match the tools on the
// screen.
enum toolEntry {
    selectTool,
    pasteTool,
    plotTool,
    lineTool,
    frameTool,
    blockTool,
    ellipseTool,
    discTool,
    fillTool
};

class ImageEditor : public testing::Test {
protected:
    // The editor is still open when gui.run returns, and result is set when it closes. widget
    // belongs to the window just opened, so it is taken anew here.
    void open(rasterPtr raster) {
        given = std::move(raster);
        gui.run([this] { result = imgeditWinOpen(std::move(given)); });
        widget = &gui.nth<drawRasterDef>();
    }

    void reopen(rasterPtr raster) {
        choose("Exit");
        open(std::move(raster));
    }

    // Finds the first menu with the label, then drags from its arrow to the item's row; row 2 is
    // aimed at 2 * lineHeight + 8 below the top of the list. FAIL leaves choose alone, so the
    // calling test runs on after a missing item.
    void choose(const std::string& label) {
        for (const menuObjDef* menu : gui.all<menuObjDef>()) {
            const auto item = std::ranges::find(menu->items, label, &menuItemDef::label);
            if (item != menu->items.end()) {
                const graphObjDef arrow = menuArrowPos(*menu);
                const graphObjDef list = menuListPos(*menu);
                const int row = static_cast<int>(item - menu->items.begin());
                return gui.drag({arrow.x + 5, arrow.y + 5}, {list.x + 9, list.y + row * lineHeight + 8}, 1);
            }
        }
        FAIL() << "no menu item " << label;
    }

    // Fields beyond the given texts keep what the window proposed: Resize answered with 40000
    // alone asks for 40000 x 1 on a picture one pixel high.
    void answer(const std::string& label, const std::vector<std::string>& texts = {}) {
        choose(label);
        for (int index = 0; index < countOf(texts); ++index) {
            gui.fillInput(index, texts[index]);
        }
        gui.clickButton("Ok");
    }

    void pick(int tool) {
        const graphObjDef box = toolGrpLayout(gui.nth<toolGrpObjDef>())[tool];
        gui.click({box.x + 5, box.y + 5});
    }

    void dismiss(const std::string& title) {
        ASSERT_EQ(gui.title(), title);
        gui.clickButton("Ok");
    }

    /// The words of the warning on top, which Ok then closes.
    std::string warning() {
        // An empty result means that no text was found, and then nothing is clicked. The words are
        // copied before Ok closes their window.
        const std::vector<textObjDef*> texts = gui.all<textObjDef>();
        if (texts.empty()) {
            return {};
        }
        std::string words = texts.front()->text;
        gui.clickButton("Ok");
        return words;
    }

    static pointDef at(int x, int y) { return {viewCorner.x + x, viewCorner.y + y}; }
    [[nodiscard]] const rasterDef& picture() const { return *widget->raster; }
    [[nodiscard]] auto countOfColor(rgbValue color) const {
        return std::ranges::count(picture().pixels, color);
    }
    [[nodiscard]] std::string field(const char* label) const { return gui.labelled<inputObjDef>(label).text; }

    scratchDir folder;
    rasterPtr given;
    rasterPtr result;
    drawRasterDef* widget = nullptr;
    guiDriver gui;
};

TEST_F(ImageEditor, SavesAndTurnsPicturesAsImageMagickDoes) {
    putFile("source.ppm", rasterToPpm(*photoLike(23, 14)));
    runTool("convert source.ppm -orient top-left a.tga");
    open(nullptr);
    EXPECT_EQ(field("Size :"), "100 x 100");
    answer("Load...", {"a.tga"});
    answer("Save as...", {"b.tga"});
    // compare prints the number of differing pixels on the error stream, hence 2>&1; a count that
    // begins with 0 is zero.
    EXPECT_EQ(runTool("compare -metric AE source.ppm b.tga null: 2>&1").substr(0, 1), "0");

    const auto converted = [](const std::string& steps) {
        return ppmToRaster(runTool("convert source.ppm " + steps + " ppm:-"));
    };
    choose("Vertical Swap");
    EXPECT_EQ(picture(), converted("-flip"));
    choose("Horizontal Swap");
    answer("Rotate", {"180"});
    EXPECT_EQ(warning(), "The picture is not turned by 180 degrees.\nIt turns by 1 to 90 degrees.");
    EXPECT_EQ(picture(), converted("-flip -flop"));
    answer("Rotate", {"90"});
    EXPECT_EQ(field("Size :"), "14 x 23");
    choose("Exit");
    // ImageMagick turns clockwise for positive angles, so -90 says that the editor turns
    // counter-clockwise.
    EXPECT_EQ(*result, converted("-flip -flop -rotate -90"));
}

TEST_F(ImageEditor, KeepsTheFileNameThroughFailuresAndDropsItForANewPicture) {
    ASSERT_TRUE(saveRaster(*photoLike(8, 8), "a.tga"));
    putFile("b.tga", "junk");
    std::filesystem::create_directory("other");
    open(nullptr);
    answer("Load...", {"a.tga"});
    answer("Load...", {"b.tga"});
    dismiss("Load");
    // The later Save must still reach a.tga, although the working directory has changed and a load
    // and three saves have come to nothing; a bare relative name would write into other.
    ASSERT_TRUE(changeDir("other"));
    for (const char* name : {"x.gif", "missing/x.tga"}) {
        answer("Save as...", {name});
        dismiss("Save");
    }
    answer("Save as...", {""});
    choose("Vertical Swap");
    choose("Save");
    EXPECT_EQ(*loadRaster(folder.path("a.tga")), *verticalSwapRaster(*photoLike(8, 8)));
    EXPECT_EQ(fileContents(folder.path("b.tga")), "junk");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path("other")));

    // A text that is no number leaves the proposed height of 100. The new picture has no file name
    // yet, so Save asks for one.
    answer("New", {"640", "abc"});
    EXPECT_EQ(field("Size :"), "640 x 100");
    choose("Save");
    EXPECT_EQ(gui.title(), "Save As");
}

TEST_F(ImageEditor, AFailedLoadOrSaveSaysWhy) {
    putFile("letter.gif", "Dear reader");
    // The GIF signature and one more byte: enough to be known as a GIF, too short to be read.
    putFile("cut.gif", "GIF89a\x08");
    open(nullptr);
    const struct {
        std::string command, name, title, words;
    } cases[] = {
        {"Load...", "absent.pcx", "Load", "The file does not exist."},
        {"Load...", "letter.gif", "Load", "It is not a file of this kind: it looks like a text file."},
        {"Load...", "cut.gif", "Load", "It is damaged or cut short."},
        {"Load...", "notes.txt", "Load", "The name must end in .pcx, .gif, .bmp, .tga or .jpg."},
        {"Save as...", "x.gif", "Save", "The name must end in .pcx, .tga or .jpg."},
        {"Save as...", "missing/x.tga", "Save", "The folder does not exist."},
    };
    // notes.txt does not exist either, yet the warning is about its ending, so the ending is
    // checked before the file is looked for.
    for (const auto& [command, name, title, words] : cases) {
        answer(command, {name});
        ASSERT_EQ(gui.title(), title) << name;
        const std::string shown = gui.nth<textObjDef>().text;
        EXPECT_THAT(shown, testing::HasSubstr(name)) << name;
        EXPECT_THAT(shown, testing::EndsWith("\n" + words)) << name;
        gui.clickButton("Ok");
    }
}

// The plain reference for the editor's filters. The kernel is not flipped, and places beyond the
// edge repeat the border pixel: for the first pixel and a 3 x 3 kernel, tap 0 aims at (-1, -1) and
// reads (0, 0). The int division cuts towards zero, and the editor has to round the same way.
template <int side>
rasterDef correlated(const rasterDef& source, const kernelDef<side>& kernel) {
    rasterDef target = source;
    for (int index = 0; index < countOf(source.pixels); ++index) {
        const auto channel = [&](auto channelOf) {
            int sum = 0;
            for (int tap = 0; tap < side * side; ++tap) {
                const int x = std::clamp(index % source.width + tap % side - side / 2, 0, source.width - 1);
                const int y = std::clamp(index / source.width + tap / side - side / 2, 0, source.height - 1);
                sum += kernel.weights[tap] * channelOf(source.at(x, y));
            }
            return sum / kernel.divisor;
        };
        target.pixels[index] = packRgb(channel(redOf), channel(greenOf), channel(blueOf));
    }
    return target;
}

TEST_F(ImageEditor, FiltersEqualAPlainCorrelation) {
    const rasterDef source = *photoLike(11, 9);
    const std::pair<const char*, rasterDef> filters[] = {
        {"Low Soften", correlated(source, lowSoften)},
        {"Medium Soften", correlated(source, mediumSoften)},
        {"High Soften", correlated(source, highSoften)},
        {"Low Sharpen", correlated(source, lowSharpen)},
        {"Medium Sharpen", correlated(source, mediumSharpen)},
        {"Soft Sharpen", correlated(source, softSharpen)},
        {"Diagonal Shatter", correlated(source, diagonalShatter)},
        {"Horizontal Blur", correlated(source, horizontalBlur)},
        {"Vertical Blur", correlated(source, verticalBlur)},
        {"Fire", correlated(source, fire)},
    };
    open(dupRaster(source));
    for (const auto& [label, expected] : filters) {
        choose(label);
        EXPECT_EQ(picture(), expected) << label;
        reopen(dupRaster(source));
    }
    // The untouched 5 x 5 kernel must leave the picture as it is, since the result below is
    // computed from the source itself.
    answer("5x5 filter ...");
    choose("3x3 filter ...");
    // Cells are limited to -999 to 9999, so these texts count as 9999 and -999. With the 1 already
    // in the middle, the divisor is the sum of the weights: 9999 + 1 - 999 = 9001.
    gui.nth<arrayObjDef>().array.cell(0, 1).text = "99999999999";
    gui.nth<arrayObjDef>().array.cell(2, 2).text = "-5000";
    gui.clickButton("Ok");
    EXPECT_EQ(picture(), correlated<3>(source, {{0, 9999, 0, 0, 1, 0, 0, 0, -999}, 9001}));
}

TEST_F(ImageEditor, ChangesColours) {
    open(newRaster(2, 2, packRgb(100, 200, 0)));
    // Darkening by -5 has no effect, and 250 acts as a doubling: 100 becomes 200, 200 would be 400
    // and stops at 255, and 0 stays 0.
    answer("Darker ...", {"-5"});
    answer("Brigther ...", {"250"});
    EXPECT_EQ(picture().at(0, 0), packRgb(200, 255, 0));

    // The numbers are radio buttons to click in turn. Each result repeats one byte of 0x302010
    // three times, and the clicks decide which.
    const std::pair<std::vector<int>, rgbValue> swaps[] = {
        {{2}, 0x303030}, {{2, 1}, 0x202020}, {{2, 2}, 0x101010}};
    for (const auto& [clicks, expected] : swaps) {
        reopen(newRaster(2, 2, 0x302010));
        choose("Apply palette ...");
        for (const int toggle : clicks) {
            gui.click(gui.nth<radioObjDef>(toggle));
        }
        gui.clickButton("Ok");
        EXPECT_EQ(picture().at(0, 0), expected);
    }
    reopen(newRaster(2, 2, 0xFF0000));
    answer("Apply palette ...");
    dismiss("To monochrome");
    EXPECT_EQ(picture().at(0, 0), packRgb(25, 25, 25));
}

TEST_F(ImageEditor, ResizesEnlargesAndDeforms) {
    open(photoLike(100, 100));
    choose("Horizontal deform ...");
    // The curve's own corner lies at (48, 8) on the screen. The first drag moves a handle freely;
    // the second takes the right end, which changes height but keeps its x of 204.
    gui.drag({48 + 100, 8 + 150}, {48 + 150, 8 + 50});
    gui.drag({48 + 204, 8 + 150}, {48 + 100, 8 + 50});
    EXPECT_THAT(gui.nth<splineEditDef>().points, testing::ElementsAre(pointDef{3, 50}, pointDef{100, 50},
                                                                      pointDef{150, 50}, pointDef{204, 50}));
    gui.clickButton("Cancel");
    answer("Horizontal deform ...");
    EXPECT_EQ(picture(), *photoLike(100, 100));

    // The old picture is centred, with halves cut off: (151 - 100) / 2 = 25 and (120 - 100) / 2 =
    // 10.
    answer("Enlarge", {"151", "120"});
    const rasterPtr expected = newRaster(151, 120);
    insertRaster(*expected, *photoLike(100, 100), 25, 10);
    EXPECT_EQ(picture(), *expected);
    answer("Quick Resize", {"0", "50"});
    EXPECT_EQ(field("Size :"), "151 x 50");
}

TEST_F(ImageEditor, PaintsShapesAndSingleCells) {
    open(nullptr);
    // The drag spans 4 x 4 pixels. The line paints its 4 diagonal pixels, the frame 4 * 4 - 2 * 2
    // = 12, and the block leaves out the far column and row, so it paints 3 x 3 = 9.
    const std::pair<int, int> pixelsPainted[] = {
        {selectTool, 0}, {lineTool, 4}, {frameTool, 12}, {blockTool, 9}};
    for (const auto& [tool, count] : pixelsPainted) {
        reopen(nullptr);
        pick(tool);
        gui.drag(at(5, 5), at(2, 8));
        EXPECT_EQ(countOfColor(white), count);
    }
    EXPECT_THAT(subRaster(picture(), 2, 5, 3, 3)->pixels, testing::Each(white));

    pick(ellipseTool);
    gui.drag(at(50, 50), at(60, 55));
    EXPECT_EQ(picture().at(40, 50), white);
    gui.click({45 + 1, 505 + 35});
    pick(fillTool);
    gui.click(at(50, 50));
    gui.click(at(50, 50));
    // The drag gave radii of 10 and 5, an area of about 157 pixels, of which the white outline
    // takes some 20. The second click falls on an area already filled and must not spread further.
    EXPECT_NEAR(countOfColor(0x0000FF), 135, 15);
    pick(discTool);
    gui.drag(at(50, 80), at(40, 85));
    EXPECT_NEAR(countOfColor(0x0000FF), 135 + 175, 30);

    choose("4 times");
    pick(plotTool);
    // At 4 times, screen place 9 falls in cell 9 / 4 = 2, shown as 3 because Pos counts from 1.
    // Moving and typing there paint nothing. Place 8 is the cell's first column, which stays
    // black.
    gui.moveTo(at(9, 9));
    gui.type("x");
    EXPECT_EQ(picture().at(2, 2), 0U);
    gui.click(at(9, 9));
    EXPECT_EQ(picture().at(2, 2), 0x0000FFU);
    EXPECT_EQ(field("Pos :"), "3 x 3");
    gui.run([&] { mainRedraw(widget->head.window); });
    EXPECT_EQ(gui.pixel(at(9, 9)), 0x0000FFU);
    EXPECT_EQ(gui.pixel(at(8, 9)), 0U);
}

TEST_F(ImageEditor, SelectsAndPastesByAdding) {
    rasterPtr start = newRaster(40, 30, 0xF0F0F0);
    insertRaster(*start, *newRaster(6, 6, 0x202020), 4, 4);
    open(std::move(start));
    // A backward drag from 10 to 4 takes the 6 x 6 patch, columns and rows 4 to 9. The click that
    // follows has no extent and must not replace it.
    gui.drag(at(10, 10), at(4, 4));
    gui.click(at(20, 20));
    pick(pasteTool);
    gui.drag(at(2, 2), at(20, 20));
    // 0xF0 + 0x20 is 0x110, which is held at 0xFF. The count of 36 shows that the patch left
    // nothing along the drag.
    EXPECT_THAT(subRaster(picture(), 20, 20, 6, 6)->pixels, testing::Each(white));
    EXPECT_EQ(countOfColor(white), 36);
    choose("Clipboard /Image");
    EXPECT_EQ(field("Size :"), "6 x 6");

    reopen(photoLike(40, 30));
    const rasterPtr before = subRaster(gui.pixels(), viewCorner.x, viewCorner.y, 300, 300);
    // The drag runs off the picture, so its end is held at the last pixel, (39, 29), giving 39 -
    // 30 = 9 columns and 29 - 20 = 9 rows. No trace of the drag may stay on the screen.
    gui.drag(at(30, 20), at(200, 200));
    EXPECT_EQ(*subRaster(gui.pixels(), viewCorner.x, viewCorner.y, 300, 300), *before);
    EXPECT_EQ(*widget->clipboard, *subRaster(picture(), 30, 20, 9, 9));
}

TEST_F(ImageEditor, ScrollsToTheLastPixelAndKeepsADragWhereItBegan) {
    const auto scrollToEnd = [&] {
        // Both drags begin on a scroll bar and end away from it, and the bar must go on following.
        gui.drag(at(10, 440), at(675, 200));
        gui.drag(at(670, 10), at(300, 445));
    };
    open(newRaster(670, 1000));
    pick(plotTool);
    scrollToEnd();
    gui.drag({600, 520}, at(50, 50));
    EXPECT_EQ(countOfColor(white), 0);
    gui.click(at(658, 428));
    EXPECT_EQ(picture().at(669, 999), white);

    reopen(newRaster(4096, 4096));
    choose("6 times");
    scrollToEnd();
    // The view is 659 x 429, which at 6 times holds 109 x 71 whole cells, or 654 x 426 places. The
    // drags stay in the strip left over at the right and bottom, where no tool may paint; place
    // (653, 425) still belongs to the last pixel.
    for (int tool = selectTool; tool <= fillTool; ++tool) {
        pick(tool);
        gui.drag(at(658, 428), at(654, 426), 1);
    }
    pick(plotTool);
    gui.click(at(653, 425));
    EXPECT_EQ(picture().at(4095, 4095), white);
    EXPECT_EQ(countOfColor(white), 1);
    EXPECT_EQ(field("Pos :"), "4096x4096");
}

TEST_F(ImageEditor, TheProfileKeepsItsCurveAndModeAfterCancel) {
    const auto clickProfile = [&](pointDef place) { gui.click({48 + place.x, 8 + place.y}); };
    open(nullptr);
    choose("Vertical Deform ...");
    gui.click({30 + 20, 290 + 10});
    gui.clickButton("Add");
    gui.clickButton("Cancel");

    choose("Vertical Deform ...");
    const splineEditDef& profile = gui.nth<splineEditDef>();
    gui.clickButton("Show");
    EXPECT_FALSE(profile.show);
    // Clicking the hidden curve shows it again, and the Add mode chosen before Cancel still holds,
    // so the click splits the curve. The joint lies on the curve, not at the clicked height of 20:
    // halfway, (204 + 3 * 3 + 3 * 3 + 204) / 8 is about 53.
    clickProfile({103, 20});
    EXPECT_TRUE(profile.show);
    ASSERT_EQ(profile.nbSegment(), 2);
    EXPECT_NEAR(profile.points[3].y, 54, 2);
    gui.clickButton("Del");
    clickProfile(profile.points[3]);
    EXPECT_THAT(profile.points,
                testing::ElementsAre(pointDef{3, 204}, pointDef{3, 3}, pointDef{204, 3}, pointDef{204, 204}));
}

TEST_F(ImageEditor, AnimationsGoOnAfterTheirWindowsWereClosed) {
    open(nullptr);
    choose("Explode ...");
    gui.clickButton("New");
    gui.clickButton("Next");
    gui.clickButton("Cancel");
    EXPECT_EQ(field("Size :"), "120 x 120");
    // The explosion outlives its window: the frame count goes on to 2 instead of starting again.
    choose("Explode ...");
    gui.clickButton("Next");
    EXPECT_EQ(field("Cur. Frame :"), "2");
    gui.clickButton("Cancel");

    choose("Fire ...");
    gui.fillInput(4, "64");
    gui.clickButton("New");
    gui.clickButton("Close");
    // Here the editor itself is closed too, yet the fire of width 64 goes on.
    reopen(nullptr);
    choose("Fire ...");
    gui.clickButton(">");
    EXPECT_EQ(picture().width, 64);
}

TEST_F(ImageEditor, ItsWindowsOpenWhollyOnTheScreenAndShowTheirTitles) {
    // Room for a title bar's buttons, as a window manager draws them.
    constexpr int titleBarButtons = 80;
    open(nullptr);
    for (const char* command : {"Explode ...", "3x3 filter ..."}) {
        choose(command);
        const windowRequestDef opened = gui.desktop().windows().back();
        const screenDef screen = gui.desktop().screen();
        EXPECT_LE(opened.x + opened.width, screen.width) << command;
        EXPECT_LE(opened.y + opened.height, screen.height) << command;
        EXPECT_GE(opened.width, textWidth(opened.title) + titleBarButtons) << opened.title;
        gui.clickButton("Cancel");
    }
}

TEST_F(ImageEditor, ALongNightSkyShowsItsProgressAndAStopKeepsThePicture) {
    open(photoLike(9, 7));
    gui.whileBusy([&] {
        answer("Night Sky ...", {"2000", "2000", "0", "200", "100"});
        windowId progress = noWindow;
        // The window appears in its own time, so it is looked for every 10 ms, for about 10
        // seconds at most. ASSERT_NE leaves just this lambda.
        for (int tries = 0; tries < 1000 && (progress = gui.windowTitled("Night Sky")) == noWindow; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_NE(progress, noWindow);
        gui.useWindow(progress);
        gui.clickButton("Stop");
        gui.useWindow(noWindow);
    });
    EXPECT_EQ(gui.windowCount(), 1);
    EXPECT_EQ(gui.title(), "Draw Images");
    EXPECT_EQ(picture(), *photoLike(9, 7));

    // A stop must not linger: the next sky is drawn.
    answer("Night Sky ...", {"20", "20", "0", "2", "4"});
    EXPECT_EQ(field("Size :"), "20 x 20");
}

TEST_F(ImageEditor, ARefusedSizeIsToldAndKeepsThePicture) {
    constexpr const char* tooWide =
        "No picture of this size is made.\n40000 x 100 pixels: a side is at most 32767 "
        "pixels.";
    const struct {
        const char* label;
        std::vector<std::string> answers;
        std::string words;
        bool keepsItsWindow = false;
    } cases[] = {
        {"New", {"40000"}, tooWide},
        {"Resize",
         {"40000"},
         "No picture of this size is made.\n40000 x 1 pixels: a side is at most 32767 pixels."},
        {"Quick Resize",
         {"20000", "20000"},
         "No picture of this size is made.\n20000 x 20000 pixels: a picture is at most 134217728 (2^27) "
         "pixels."},
        {"Rotate", {"0"}, "The picture is not turned by 0 degrees.\nIt turns by 1 to 90 degrees."},
        // (2896 * (30000 + 1) >> 12) + 1, with the sine and cosine of 45 degrees in 12-bit fixed point.
        {"Rotate",
         {"45"},
         "No picture of this size is made.\n21212 x 21212 pixels: a picture is at most 134217728 (2^27) "
         "pixels."},
        {"Enlarge",
         {"40000"},
         "No picture of this size is made.\n40000 x 1 pixels: a side is at most 32767 pixels.",
         true},
        {"Plasma ...", {"40000"}, tooWide, true},
        {"Clouds ...",
         {"40000"},
         "No picture of this size is made.\n40000 x 256 pixels: a side is at most 32767 pixels.",
         true},
        {"Height field ...", {"40000"}, tooWide},
        {"Night Sky ...", {"40000", "100"}, tooWide},
    };
    // One row of 30000 pixels is within the limits, but turned by 45 degrees it needs about 450
    // million pixels, too many although each side of 21212 is allowed.
    open(newRaster(30000, 1, white));
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        answer(test.label, test.answers);
        EXPECT_EQ(warning(), test.words);
        if (test.keepsItsWindow) {
            EXPECT_NE(gui.title(), "Draw Images");
            gui.clickButton("Cancel");
        }
        ASSERT_EQ(gui.title(), "Draw Images");
        EXPECT_EQ(field("Size :"), "30000 x 1");
    }
    choose("Fire ...");
    gui.fillInput(4, "40000");
    gui.clickButton("New");
    EXPECT_EQ(warning(), "No fire of this size is lit.\n40000 x 100 pixels: a side is at most 32767 pixels.");
    gui.clickButton("Close");
    EXPECT_EQ(field("Size :"), "30000 x 1");
}

class WildAnswers : public ImageEditor, public testing::WithParamInterface<const char*> {};

TEST_P(WildAnswers, LeaveAPicture) {
    const std::pair<const char*, int> questions[] = {
        {"New", 2},           {"Resize", 2},           {"Enlarge", 2},        {"Clouds ...", 2},
        {"Plasma ...", 2},    {"Height field ...", 3}, {"Rotate", 1},         {"Quick Resize", 2},
        {"Darker ...", 1},    {"Noise ...", 3},        {"Monochrome ...", 3}, {"Lens Flare ...", 4},
        {"Night Sky ...", 3},
    };
    open(photoLike(9, 7));
    // Pictures carry over from one question to the next, so later commands meet whatever the
    // earlier answers made.
    for (const auto& [label, fieldCount] : questions) {
        answer(label, std::vector<std::string>(fieldCount, GetParam()));
        if (gui.title() != "Draw Images") {
            EXPECT_FALSE(warning().empty()) << label;
        }
        if (gui.title() != "Draw Images") {
            gui.clickButton("Cancel"); // The window whose Ok was refused stays open.
        }
        ASSERT_EQ(gui.title(), "Draw Images") << label;
        EXPECT_FALSE(picture().empty()) << label;
    }
    choose("Exit");
    EXPECT_TRUE(result);
}

// Besides small numbers there is a text that is no number and one too large for a 32-bit int.
INSTANTIATE_TEST_SUITE_P(ImageEditor, WildAnswers,
                         testing::Values("0", "-1", "1", "abc", "256", "99999999999"));

} // namespace
} // namespace vandrel
