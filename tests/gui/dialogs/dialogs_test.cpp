/*
 * Opens each dialog inside a driven program, answers it with clicks and keys at known places, and
 * checks both the value handed back and what is on the screen. A call made through `gui.run` stays
 * unfinished while its dialog is open, so the test goes on to play the user, and the captured
 * variable is set when the dialog closes. Captured variables therefore have to outlive the dialog.
 * Unless a window is chosen by title, input goes to the dialog opened last.
 */
#include "gui/core/services.h"
#include "gui/dialogs/array_dialogs.h"
#include "gui/dialogs/color_dialogs.h"
#include "gui/dialogs/file_selector.h"
#include "gui/dialogs/palette_editor.h"
#include "gui/dialogs/progress_window.h"
#include "gui/dialogs/prompts.h"
#include "gui/widgets/button.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/paint.h"
#include "gui/widgets/scroll_bar.h"
#include "gui/widgets/select_list.h"
#include "support/base/scratch_dir.h"
#include "support/gui/show_objects.h"
#include "support/gui/virtual_desktop.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <tuple>

namespace vandrel {
namespace {

using testing::ElementsAre;

// The first two number the file selector's lists, the third its input fields.
constexpr int dirList = 0;
constexpr int fileList = 1;
constexpr int filterField = 2;

// Rows are 15 pixels high and the first is hit 10 pixels below the list's top, so row 2 is clicked
// at 40. The list must not be scrolled, and a text that is absent gives a click below the last
// entry.
void clickEntry(guiDriver& gui, int listIndex, std::string_view text) {
    const auto& list = gui.nth<selectObjDef>(listIndex);
    const auto row = static_cast<int>(std::ranges::find(list.texts, text) - list.texts.begin());
    gui.click({list.head.x + 10, list.head.y + 10 + 15 * row});
}

// The button opens a file selector, and the return at the end of the name confirms it.
void answerFile(guiDriver& gui, std::string_view button, const std::string& name) {
    gui.clickButton(button);
    gui.fillInput(0, name + "\r");
}

TEST(askString, takesKeysAnywhereAndEndsAtAPastedReturn) {
    std::string answer;
    guiDriver gui;
    gui.run([&] { answer = askString("Name", "Name :", "box"); });
    // The pointer is taken away from the field to show that typing does not depend on where it is.
    gui.moveTo({1, 1});
    gui.type("es\r");
    EXPECT_EQ(answer, "boxes");

    gui.run([&] {
        // The pasted line feed is left out and the return confirms, so the answer is "ab" and the
        // "c" is not read.
        setClipboard("a\nb\rc");
        answer = askString("Name", "Name :", "");
    });
    gui.key(keys::paste);
    EXPECT_EQ(answer, "ab");
    EXPECT_EQ(gui.windowCount(), 0);
}

TEST(askFloats, givesEachFieldRoomAndReadsIt) {
    std::array<float, 3> answers{};
    guiDriver gui;
    gui.run([&] {
        answers = askFloats("Move", {{std::string(36, 'x'), 1}, {"y :", 0.25F}, {"z :", "2.0"}});
    });
    // The 36-character label must widen the dialog and not squeeze the field.
    EXPECT_EQ(gui.nth<inputObjDef>().head.width, 80);
    // Text that is no number reads as 0. The second field is not touched and gives its default.
    gui.fillInput(0, "none");
    gui.fillInput(2, "-3.5\r");
    EXPECT_THAT(answers, ElementsAre(0, 0.25, -3.5));
}

// A command goes on with what the dialog gives: never with text that was refused, nor with text that no Ok
// confirmed.
TEST(askNumbers, giveTheirDefaultsWhenTheProgramClosesOverTheDialog) {
    const numberRuleDef width = rangeRule("The width", 2, 32767);
    const struct {
        const char* what;
        std::function<std::vector<float>()> ask;
        std::vector<std::string> typed; ///< The last ends with RETURN where it is refused.
        std::vector<float> defaults;
    } cases[] = {
        {"askInts over a refused answer",
         [&] {
             // The 7 typed for the height is valid, yet 32 comes back: one refused field sends the
             // whole dialog back to its defaults.
             const auto [x, y] = askInts("Size", {{"width :", 64, width}, {"height :", 32}});
             return std::vector<float>{static_cast<float>(x), static_cast<float>(y)};
         },
         {"99999", "7\r"},
         {64, 32}},
        {"askInt over a refused answer",
         [&] { return std::vector<float>{static_cast<float>(askInt("Size", "width :", 64, width))}; },
         {"99999\r"},
         {64}},
        {"askInt over an answer not confirmed",
         [&] { return std::vector<float>{static_cast<float>(askInt("Size", "width :", 64, width))}; },
         {"7"},
         {64}},
        {"askFloat over a refused answer",
         [&] { return std::vector<float>{askFloat("Scale", "factor :", "1.5", nonZeroRule("The factor"))}; },
         {"0\r"},
         {1.5F}},
        {"askFloat without a rule, over an answer not confirmed",
         [&] { return std::vector<float>{askFloat("Scale", "factor :", 2)}; },
         {"7"},
         {2}},
    };
    for (const auto& [what, ask, typed, defaults] : cases) {
        SCOPED_TRACE(what);
        std::vector<float> answers;
        {
            // Leaving this block destroys the driver with the dialog still open, which ends the
            // call under test. The answers are declared outside so that they can be checked
            // afterwards.
            guiDriver gui;
            gui.run([&] { answers = ask(); });
            for (int index = 0; index < countOf(typed); ++index) {
                gui.fillInput(index, typed[index]);
            }
            // A refused answer leaves two windows, the dialog and the message over it. An
            // unconfirmed one leaves the dialog alone.
            ASSERT_EQ(gui.windowCount(), typed.back().ends_with('\r') ? 2 : 1);
        }
        EXPECT_EQ(answers, defaults);
    }
}

TEST(warning, spreadsItsButtonsBelowTheMessage) {
    int answer = 0;
    guiDriver gui;
    gui.run([&] { answer = displayWarningMsg("Warning", "a\nb\nc", "Yes", "No", "Cancel"); });
    std::vector<int> lefts;
    for (const buttonObjDef* button : gui.all<buttonObjDef>()) {
        lefts.push_back(button->head.x);
        EXPECT_EQ(button->head.y, 65);
    }
    EXPECT_THAT(lefts, ElementsAre(25, 120, 215));
    gui.clickButton("No");
    // Buttons are numbered from 1.
    EXPECT_EQ(answer, 2);
    // This call returns -1 without any click.
    gui.run([&] { answer = displayWarningMsg("Warning", "unseen", ""); });
    EXPECT_EQ(answer, -1);
}

TEST(selectWindow, answersASecondClickOrAButton) {
    std::optional<int> answer;
    guiDriver gui;
    const auto ask = [&] { answer = selectWinOpen("Undo", "Ok", "Cancel", {"a", "b", "c"}); };
    gui.run(ask);
    // The click on "c" after "b" merely moves the selection. The next click on the same entry
    // answers, with an index counted from 0.
    for (const char* text : {"b", "c", "c"}) {
        clickEntry(gui, 0, text);
    }
    EXPECT_EQ(answer, 2);
    gui.run(ask);
    gui.clickButton("Cancel");
    EXPECT_EQ(answer, std::nullopt);
    gui.run(ask);
    gui.clickButton("Ok");
    // Ok without a click answers the first entry.
    EXPECT_EQ(answer, 0);
}

TEST(selectWindow, IsWideEnoughForItsTitle) {
    // Room for a title bar's buttons, as a window manager draws them.
    constexpr int titleBarButtons = 80;
    const std::string title = "Choose a texture for the faces";
    guiDriver gui;
    // The single short entry needs little room, so the title has to decide the width.
    gui.run([&] { std::ignore = selectWinOpen(title, "", "Cancel", {"wood"}); });
    EXPECT_GE(gui.desktop().windows().back().width, textWidth(title) + titleBarButtons);
    gui.clickButton("Cancel");
}

TEST(fileSelector, filtersWalksAndAnswers) {
    const scratchDir folder;
    for (const char* name : {"a.pal", "B.Pal", "x.tga"}) {
        putFile(name, "");
    }
    std::filesystem::create_directory("#old");
    putFile("#old/\xC3\xA9.pal", "inner");
    std::filesystem::create_symlink("nowhere", "link");
    std::vector<std::string> answers;
    guiDriver gui;
    // A braced list is evaluated from left to right, so the second selector opens once the first
    // has answered.
    gui.run([&] { answers = {selectFileFiltered("*.pal"), selectFile()}; });
    // The filter ignores case, as "B.Pal" shows, and is not applied to the folders.
    EXPECT_THAT(gui.nth<selectObjDef>(fileList).texts, ElementsAre("a.pal", "B.Pal"));
    EXPECT_THAT(gui.nth<selectObjDef>(dirList).texts, ElementsAre("#old", ".", ".."));

    gui.fillInput(filterField, "*\r");
    EXPECT_THAT(gui.nth<selectObjDef>(fileList).texts, ElementsAre("a.pal", "B.Pal", "link", "x.tga"));
    // The first click selects the folder and the second enters it. The same holds for the file
    // below, where the second click answers.
    clickEntry(gui, dirList, "#old");
    clickEntry(gui, dirList, "#old");
    clickEntry(gui, fileList, "\xC3\xA9.pal");
    clickEntry(gui, fileList, "\xC3\xA9.pal");

    // This is the second selector, whose Cancel gives an empty name in spite of the typed text.
    gui.fillInput(0, "typed");
    gui.clickButton("Cancel");
    ASSERT_THAT(answers, ElementsAre("\xC3\xA9.pal", ""));
    // The answer is a bare name that opens here because the selector left the program in the
    // folder it walked into.
    EXPECT_EQ(fileContents(answers[0]), "inner");
}

TEST(fileSelector, knowsFiveFormsOfFilter) {
    // A star at both ends asks for a part of the name, a star in front for its end and a star
    // behind for its beginning, and stars alone pass any name. Without a star the filter must
    // equal the extension, so "scene.3de.bak" fails ".3de". Case is ignored.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"any", "*", true},       {"any", "**", true},         {"mytexture.tga", "*TEX*", true},
        {"te.x", "*tex*", false}, {"al", "*.pal", false},      {"palette", "pal*", true},
        {"opal", "pal*", false},  {"scene.3de", ".3de", true}, {"scene.3de.bak", ".3de", false},
        {"plain", "", true},      {"a.b", "", false}};
    for (const auto& [name, filter, passes] : cases) {
        EXPECT_EQ(filterFile(name, filter), passes) << name << " " << filter;
    }
}

TEST(colorSelector, draggingOneBarLeavesTheOtherChannels) {
    rgbValue answer = 0;
    guiDriver gui;
    gui.run([&] { answer = colorSelectWinOpen(0x8F8F8F); });
    gui.drag({350, 77}, {500, 77}, 50);
    gui.clickButton("Ok");
    EXPECT_EQ(answer, 0xFF8F8F);

    gui.run([&] { answer = colorSelectWinOpen(0); });
    // The pointer ends far below where it started. The bar goes on following the drag and takes
    // all three channels from 0 to FF.
    gui.drag({580, 54}, {589, 200}, 1);
    gui.clickButton("Ok");
    EXPECT_EQ(answer, 0xFFFFFF);
}

TEST(colorsDialog, givesTrueColourOrTheNearestOfTheCube) {
    constexpr pointDef darkGrey{30, 105};
    rgbValue rgb = 0;
    colorIndex index = 0;
    guiDriver gui;
    // The comma runs the two dialogs one after the other, so the first Ok below ends `askRgb` and
    // the second ends `askColor`.
    gui.run([&] { rgb = askRgb(0x123456), index = askColor(5); });
    gui.click(darkGrey);
    // This drag takes the green channel down to 0 and leaves the 8F of the other two.
    gui.drag({222, 84}, {222, 200}, 30);
    gui.clickButton("Ok");
    gui.click(darkGrey);
    gui.clickButton("Ok");
    EXPECT_EQ(rgb, 0x8F008F);
    EXPECT_EQ(index, 129);

    gui.run([&] { rgb = askRgb(0x123456); });
    gui.click(darkGrey);
    gui.clickButton("Cancel");
    EXPECT_EQ(rgb, 0x123456);
}

TEST(paletteEditor, staysModalAroundNestedDialogsAndShowsALoadedRamp) {
    const scratchDir folder;
    const paletteObjDef stored{.keys = {{0x000000, 0}, {0xFF0000, 128}, {0xFFFFFF, 255}}};
    ASSERT_TRUE(saveChunkFile("ramp.pal", writePaletteObjChunk, stored));
    // The first 30 bytes alone make a file that starts well and ends too early.
    putFile("short.pal", fileContents("ramp.pal").substr(0, 30));
    paletteObjDef palette;
    int outerClicks = 0;
    buttonObjDef outer{.head = {.width = 50, .height = 20}, .callback = [&] { ++outerClicks; }};
    guiDriver gui;
    showObjects(gui, outer);
    // Sends one click to a window behind the front dialog, then goes back to addressing the front
    // one, on which the following steps rely.
    const auto clickIn = [&](std::string_view title, pointDef at) {
        gui.useWindow(gui.windowTitled(title));
        gui.click(at);
        gui.useWindow(noWindow);
    };
    gui.run([&] { paletteEdit(palette); });
    gui.click({20, 80});
    ASSERT_EQ(gui.title(), "Select a Color");
    // This click must have no effect while the colour dialog is open over the editor.
    clickIn("Palette Edit", {50, 330});
    gui.click({300, 30});
    gui.clickButton("Cancel");
    EXPECT_EQ(gui.pixel({8, 20}), 0);
    clickIn("Objects", {10, 10});
    EXPECT_EQ(outerClicks, 0);

    answerFile(gui, "Load...", "ramp.pal");
    // The ramp starts at x 8 with two pixels to a position. Position 64 is halfway from black to
    // the red at 128, and 255 * 64 / 128 rounds down to 7F.
    EXPECT_EQ(gui.pixel({8 + 2 * 64, 20}), 0x7F0000);
    answerFile(gui, "Load...", "short.pal");
    EXPECT_EQ(gui.title(), "Load Palette");
    EXPECT_THAT(
        gui.nth<textObjDef>().text,
        testing::EndsWith(fmt::format("short.pal\nIt is damaged or cut short at byte 30 of the {} that it "
                                      "should hold.",
                                      fileContents("ramp.pal").size())));
    gui.clickButton("Ok");
    answerFile(gui, "Save...", "missing/copy.pal");
    EXPECT_EQ(gui.title(), "Save Palette");
    EXPECT_EQ(gui.nth<textObjDef>().text, "Saving failed :\nmissing/copy.pal\nThe folder does not exist.");
    gui.clickButton("Ok");
    answerFile(gui, "Save...", "copy.pal");
    EXPECT_EQ(fileContents("copy.pal"), fileContents("ramp.pal"));
    gui.clickButton("Ok");
    // The failed load and the failed save have left the loaded ramp as it was.
    EXPECT_EQ(palette, stored);
}

TEST(paletteEditor, keepsItsKeysInOrder) {
    paletteObjDef palette;
    guiDriver gui;
    const auto positions = [&] {
        std::vector<int> found;
        std::ranges::transform(palette.keys, std::back_inserter(found), &paletteKeyDef::position);
        return found;
    };
    gui.run([&] { paletteEdit(palette); });
    gui.clickButton("Del");
    // Each Add halves the gap before 255, giving 127, 191, 223, 239, 247, 251, 253 and 254. After
    // that there is no free position and the remaining clicks add nothing. The Del that follows
    // takes 254 away.
    for (int count = 0; count < 20; ++count) {
        gui.clickButton("Add");
    }
    gui.clickButton("Del");
    // The key at 127 is pulled far to the right but stops at 190, one short of its neighbour at
    // 191, so the order of the keys holds.
    gui.drag({8 + 2 * 127, 47}, {2000, 47});
    // The channels are limited to 0 to 255: 999 becomes FF and -4 becomes 0, which with 16 makes
    // FF0010.
    gui.fillInput(0, "999");
    gui.fillInput(1, "-4");
    gui.fillInput(2, "16\r");
    gui.clickButton("Ok");
    EXPECT_THAT(positions(), ElementsAre(0, 190, 191, 223, 239, 247, 251, 253, 255));
    EXPECT_EQ(palette.selected, 8);
    EXPECT_EQ(palette.keys.back().color, 0xFF0010);

    const paletteObjDef before = palette;
    gui.run([&] { paletteEdit(palette); });
    gui.click({50, 260});
    gui.clickButton("Cancel");
    EXPECT_EQ(palette, before);
}

TEST(askArray, scrollsATableTallerThanTheScreenAndKeepsEditsOnCancel) {
    // At 15 pixels a row the 100 rows take 1500 pixels, more than the screen, so the dialog has to
    // scroll.
    cellArrayDef array = makeArray(100, 2, 80, 15, openCellArrayEdit);
    bool accepted = true;
    guiDriver gui;
    gui.run([&] { accepted = askArray("Weights", 170, 1510, array); });
    EXPECT_LT(gui.pixels().height, screenDef{}.height);
    const graphObjDef table = gui.nth<arrayObjDef>().head;
    const int bottom = table.y + table.height;
    // Dragging the scroll bar to its end brings row 99 to the bottom, where the clicks below
    // expect it.
    gui.drag({table.x + table.width - 10, 15}, {table.x + table.width - 10, bottom - 20});
    gui.click({120, bottom - 8});
    gui.type("7");

    // A second click on the cell already chosen opens its editor.
    gui.click({120, bottom - 8});
    ASSERT_EQ(gui.title(), "Cell Edit");
    gui.click({9, 24});
    gui.click({80, 50});
    gui.click({205, 30});
    gui.clickButton("Ok");
    gui.clickButton("Cancel");
    // The table is edited in place: Cancel is reported as false but does not undo what was typed
    // or set in the cells.
    EXPECT_FALSE(accepted);
    const arrayCellDef& cell = array.cell(99, 1);
    EXPECT_EQ(cell.text, "7");
    EXPECT_EQ(cell.borders, cellBorder::right | cellBorder::bottom);
    EXPECT_EQ(cell.alignment, cellAlignment::left);
    EXPECT_EQ(cell.backgroundColor, colors::black);
}

TEST(progressWindow, opensForLongWorkOnlyAndItsStopEndsTheWork) {
    // Atomic because the test reads it while the program is still counting.
    std::atomic<std::int64_t> reached = 0;
    const auto count = [&reached](std::int64_t steps, std::int64_t shownFrom) {
        progressWindow progress("Counting", shownFrom);
        reached = 0;
        while (reached < steps && progress.update(reached, steps)) {
            ++reached;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    };
    guiDriver gui;
    gui.whileBusy([&] {
        // At 100 microseconds or more a step this would run for at least ten seconds, which leaves
        // time to press Stop. The work is exactly as long as the limit, so the window opens.
        gui.run([&] { count(100'000, 100'000); });
        // Stop is pressed once the work has begun, however slowly the machine lets it.
        ASSERT_TRUE(eventually([&] { return gui.windowTitled("Counting") != noWindow && reached > 0; }));
        gui.useWindow(gui.windowTitled("Counting"));
        gui.clickButton("Stop");
    });
    gui.waitUntilIdle();
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 100'000);
    EXPECT_EQ(gui.windowCount(), 0);

    // Shorter work than the window is worth runs to its end unseen.
    gui.whileBusy([&] {
        // One step short of the limit, so no window appears.
        gui.run([&] { count(200, 201); });
        EXPECT_EQ(gui.windowTitled("Counting"), noWindow);
    });
    gui.waitUntilIdle();
    EXPECT_EQ(reached, 200);
}

} // namespace
} // namespace vandrel
