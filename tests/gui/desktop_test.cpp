/*
 * Runs the demo as a separate process on a virtual desktop, drives it with synthetic keys and
 * clicks, and judges it by its pixels, its exit status and the file "saved". An offscreen twin of
 * the same demo supplies the expected picture. The process answers in its own time, so results are
 * polled and focus is awaited before keys are sent. The popup test needs no desktop and uses the
 * offscreen driver alone.
 */
#include "desktop_demo.h"
#include "support/base/scratch_dir.h"
#include "support/gui/gui_driver.h"
#include "support/gui/virtual_desktop.h"

#include <gmock/gmock.h>

#include <thread>

namespace vandrel {
namespace {

// These points lie inside the demo's input line, Save button and tool, and must move with them.
constexpr pointDef overInput = {100, 110};
constexpr pointDef overSave = {250, 110};
constexpr pointDef overTool = {360, 60};

pointDef middleOf(const graphObjDef& box) {
    return {box.x + box.width / 2, box.y + box.height / 2};
}

struct desktopTest : testing::Test {
    // The order matters: the demo starts last, once the scratch folder and the desktop it needs
    // exist, and is destroyed first.
    scratchDir folder;
    virtualDesktop desktop;
    childProcess demo{{builtProgram("desktop_demo")}};

    void SetUp() override { desktop.awaitFocus("Demo"); }

    // Another process writes the file, so the contents are polled. On failure the message shows
    // what the file held at the end.
    static void expectSaved(std::string_view lines) {
        EXPECT_TRUE(eventually([&] { return fileContents("saved") == lines; })) << fileContents("saved");
    }
};

TEST_F(desktopTest, ShowsWhatTheOffscreenBackEndDrawsIgnoresTheCloseBoxAndQuitsFromTheMenu) {
    guiDriver twin(runDesktopDemo);
    const auto showsTheSame = [&] { return desktop.pixels("Demo") == twin.pixels(); };
    EXPECT_TRUE(eventually(showsTheSame));

    desktop.pressCloseBox();
    desktop.moveTo("Demo", overInput);
    desktop.send("type 'Box 1'");
    // This steps back over the "1" and deletes the space, leaving "Box1" with the cursor before
    // the "1". The twin is brought to the same cursor position below, because the cursor is part
    // of the compared picture.
    desktop.send("key Left BackSpace");
    // The desktop's size counts one pixel on each side that the twin's 500 by 350 does not.
    desktop.resize("Demo", 502, 352);
    twin.fillInput(0, "Box1");
    twin.key(keys::left);
    twin.resize(500, 350);
    EXPECT_TRUE(eventually(showsTheSame));

    const auto& menu = twin.nth<menuObjDef>();
    desktop.moveTo("Demo", middleOf(menuArrowPos(menu)));
    desktop.send("mousedown 1");
    desktop.moveTo("Demo", middleOf(menuListPos(menu)));
    desktop.send("mouseup 1");
    EXPECT_EQ(demo.exitStatus(), 0);
}

TEST_F(desktopTest, IdlesBelowOnePercentOfACore) {
    // Each attempt measures one second, in which 0.01 seconds of processor time is one percent.
    // Retrying lets the work of starting up die down first.
    EXPECT_TRUE(eventually([&] {
        const double before = demo.cpuSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return demo.cpuSeconds() - before < 0.01;
    }));
}

TEST_F(desktopTest, ADialogOpenedOnThePressGetsItsKeysAndTheNextClickWorks) {
    desktop.moveTo("Demo", overTool);
    desktop.send("mousedown 1");
    // The button is still down while the dialog opens, and its release then falls in the dialog
    // instead of the window that got the press.
    desktop.moveTo("Question", {20, 20});
    desktop.awaitFocus("Question");
    desktop.send("mouseup 1 type cube");
    desktop.send("key Return");
    desktop.awaitFocus("Demo");
    desktop.click("Demo", overSave);
    expectSaved("cube\n");

    desktop.setClipboard(" à coller");
    desktop.moveTo("Demo", overInput);
    desktop.send("key End ctrl+v");
    desktop.moveTo("Demo", overSave);
    // Buttons 4 and 5 are the wheel in X11 and must not press Save. A single new line in the file
    // shows that just the shifted click did.
    desktop.send("click 4 click 5 keydown shift click 1 keyup shift");
    expectSaved("cube\ncube à coller+shift\n");
}

// The keypad's keys are named for what they do with Num Lock off; with it on the same keys type digits.
TEST_F(desktopTest, TheKeypadTypesWithNumLockOnAndMovesWithItOff) {
    desktop.moveTo("Demo", overInput);
    // With Num Lock on this types "74.". With it off, Home and Delete remove the 7, then End and
    // Left put the cursor before the point. The last 0, typed with Num Lock on again, makes "40.".
    desktop.send("key Num_Lock KP_Home KP_Left KP_Delete");
    desktop.send("key Num_Lock KP_Home KP_Delete KP_End KP_Left");
    desktop.send("key Num_Lock KP_Insert Num_Lock");
    desktop.click("Demo", overSave);
    expectSaved("40.\n");
}

// Num Lock goes off as its key comes up, and until then the keypad still types what the desktop says.
TEST_F(desktopTest, TheKeypadTypesWhileNumLockIsHeldOnTheWayOff) {
    desktop.moveTo("Demo", overInput);
    desktop.send("type ab");
    // The first tap turns Num Lock on. The 7 is typed while the key is held for turning it off,
    // and after its release the same keypad key moves to the start, where the "s" goes.
    desktop.send("key Num_Lock keydown Num_Lock key KP_Home keyup Num_Lock");
    desktop.send("type x");
    desktop.send("key KP_Home");
    desktop.send("type s");
    desktop.click("Demo", overSave);
    expectSaved("sab7x\n");
}

// Without a window manager nobody hands the keyboard on when a dialog closes: the program must.
TEST(desktopWithoutWindowManager, KeysStillArriveAfterADialogCloses) {
    const scratchDir folder;
    const virtualDesktop desktop(windowManagerKind::none);
    childProcess demo{{builtProgram("desktop_demo")}};
    desktop.moveTo("Demo", overTool);
    desktop.send("click 1");
    desktop.awaitFocus("Question");
    desktop.send("type cube");
    desktop.send("key Return");
    // With no window manager to report focus, the dialog's disappearance is the signal that typing
    // may go on.
    ASSERT_TRUE(eventually([&] { return !desktop.hasWindow("Question"); }));
    desktop.moveTo("Demo", overInput);
    desktop.send("key End type s");
    desktop.click("Demo", overSave);
    EXPECT_TRUE(eventually([&] { return fileContents("saved") == "cubes\n"; })) << fileContents("saved");
}

TEST(desktop, WithoutADisplayTheProgramSaysSoAndFails) {
    const scratchDir folder;
    // The variables are removed for the child alone. Its error output is merged into the text and
    // the shell appends the exit status, so one string shows both.
    EXPECT_THAT(runTool("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR " +
                        builtProgram("desktop_demo") + " 2>&1; echo status $?"),
                testing::AllOf(testing::HasSubstr("cannot open a display"), testing::HasSubstr("status 1")));
}

TEST(popups, LeaveThePixelsUnderThemAsTheyWere) {
    guiDriver gui(runDesktopDemo);
    // Without its callback the Quit entry cannot end the demo while the menu is being tried.
    gui.nth<menuObjDef>().items.front().callback = {};
    const rasterDef before = gui.pixels();
    // The points open the menu's list, the combo's list and the tool's tip, in that order.
    const std::pair<pointDef, pointerButton> openers[] = {
        {middleOf(menuArrowPos(gui.nth<menuObjDef>())), pointerButton::primary},
        {{290, 15}, pointerButton::primary},
        {overTool, pointerButton::secondary},
    };
    for (const auto& [at, button] : openers) {
        gui.press(at, button);
        EXPECT_FALSE(gui.pixels() == before) << at.x;
        gui.release(at, button);
        EXPECT_TRUE(gui.pixels() == before) << at.x;
    }
}

} // namespace
} // namespace vandrel
