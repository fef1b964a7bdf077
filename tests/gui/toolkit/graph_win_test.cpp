/*
 * Checks how windows, dialogs and the event loop share out input, redraws and resizes. Most tests
 * use the fixture toolkitTest, which opens a 400 by 300 window holding the object a. Its probes
 * append what they hear to heard and their redraws to drawn, and the tests compare those two logs
 * after sending input through guiDriver. Code that touches windows mostly runs through gui.run,
 * while presses, keys and resizes come from the test itself.
 */
#include "gui/core/event_loop.h"
#include "gui/graphics/screen_image.h"
#include "gui/toolkit/modal_dialog.h"
#include "support/base/refused_threads.h"
#include "support/gui/gui_driver.h"

#include <gmock/gmock.h>

#include <thread>

namespace vandrel {

/// A kind that takes no events.
struct passiveObjDef {
    graphObjDef head;
};

// Stands outside the unnamed namespace because a template can only be specialised in a namespace
// that encloses it. It sets a draw function and no event function, which makes the kind passive.
template <>
inline constexpr objectKindDef<passiveObjDef> objectKind<passiveObjDef> = {.draw = [](passiveObjDef&) {}};

namespace {

constexpr graphObjDef box = {.y = 20, .x = 10, .width = 100, .height = 50, .resizeFlags = follows::all};
constexpr pointDef inBox = {50, 40};
constexpr pointDef outside = {300, 200};

// Members are destroyed in reverse order, so gui, declared last, goes first, while the window, the
// objects and the logs it works with still exist.
struct toolkitTest : testing::Test {
    toolkitTest() {
        gui.run([this] {
            addObject(window, object);
            addWindow(window, placement::centre, placement::centre, "Main", 400, 300);
        });
    }

    /// An object that notes its name and the type of each event, and stops the loop at the key "q".
    userObjDef probe(char name) {
        return {.head = box,
                .draw = [this, name] { drawn += name; },
                .event =
                    [this, name](const eventDef& event) {
                        // Adds three characters, such as "b0 ". In the logs below 0 is a primary
                        // press, 1 its release, 2 a move, 3 a key, and 4 and 5 the secondary press
                        // and release.
                        heard += {name, static_cast<char>('0' + static_cast<int>(event.type)), ' '};
                        return event.key == 'q' ? loopAction::stop : loopAction::proceed;
                    }};
    }

    // The content and the dialog live on the stack of the lambda, which stays in runDialog until
    // the dialog ends. The test goes on meanwhile, so a second call nests another dialog inside
    // the first.
    void openDialog(char name) {
        gui.run([this, name] {
            userObjDef content = probe(name);
            graphWinDef dialog;
            addObject(dialog, content);
            runDialog(dialog, std::string(1, name), 200, 100);
        });
    }

    std::string takeHeard() { return std::exchange(heard, {}); }

    std::string heard;
    std::string drawn;
    userObjDef object = probe('a');
    userObjDef second = probe('b');
    passiveObjDef passive = {.head = {.y = 0, .x = 0, .width = 400, .height = 300}};
    graphWinDef window;
    guiDriver gui;
};

TEST(guiDriver, FailsAtOnceWhereTheSystemRefusesTheProgramThread) {
    const refusedThreads refusal(refusedStarts::all);
    EXPECT_THROW(guiDriver{}, std::runtime_error);
    EXPECT_EQ(refusal.asked(), 1);
}

TEST_F(toolkitTest, TheNewestActiveObjectHoldsTheGrabUntilTheRelease) {
    // Both points lie just off the object: x 10 is its left edge, and y 70 is 20 + 50, one past
    // its last row.
    gui.click({10, 40});
    gui.click({50, 70});
    EXPECT_EQ(takeHeard(), "");

    gui.run([&] { addObjects(window, second, passive); });
    // The passive object is newer and covers the window, yet b gets the press. Until the release b
    // also hears the move and the key, though the pointer has left the window; the second x
    // reaches nobody.
    gui.press(inBox);
    gui.moveTo({-5, 900});
    gui.key('x');
    gui.release(outside);
    gui.key('x');
    gui.press(inBox, pointerButton::secondary);
    gui.release(outside, pointerButton::secondary);
    EXPECT_EQ(takeHeard(), "b0 b2 b3 b1 b4 b5 ");

    gui.drag(outside, inBox);
    EXPECT_EQ(takeHeard(), "") << "a passive object swallows the drag";

    gui.press(inBox);
    // With its holder deleted, the grab is gone and the release goes to a, the active object now
    // under the pointer.
    gui.run([&] { EXPECT_TRUE(delObject(window, second)); });
    gui.release(inBox);
    EXPECT_EQ(takeHeard(), "b0 a1 ");
}

TEST_F(toolkitTest, TheKeyHandlerLooksFirst) {
    window.keyHandler = [](keyCode key) {
        return key == 'c' ? keyResult::consumed : key == 's' ? keyResult::stopLoop : keyResult::passOn;
    };
    gui.moveTo(inBox);
    gui.type("cp");
    EXPECT_EQ(takeHeard(), "a3 ");
    EXPECT_FALSE(gui.finished());
    gui.key('s');
    EXPECT_TRUE(gui.finished());
}

TEST_F(toolkitTest, ResizingScalesFromTheSavedGeometryAlsoBehindADialog) {
    const auto geometry = [&] {
        return std::array{object.head.x, object.head.y, object.head.width, object.head.height};
    };
    gui.run([&] { addObjects(window, passive, second); });
    openDialog('d');
    gui.useWindow(window.id);
    drawn.clear();
    gui.resize(800, 600);
    EXPECT_EQ(geometry(), (std::array{20, 40, 200, 100}));
    EXPECT_EQ(passive.head.width, 400);
    EXPECT_EQ(drawn, "ba");
    EXPECT_EQ(gui.pixels().width, 802);
    // The way back must be exact. Scaling the current values would not ensure that: x 10 becomes
    // 13 at width 533, and 13 * 400 / 533 is 9.76.
    gui.resize(533, 377);
    gui.resize(400, 300);
    EXPECT_EQ(geometry(), (std::array{10, 20, 100, 50}));

    gui.resize(800, 600);
    // The new head is given in the window's original size, so at double size x 2 and y 1 become 4
    // and 2. Removing the window puts the unscaled values back.
    gui.run([&] {
        object.head = {.y = 1, .x = 2, .width = 30, .height = 40, .resizeFlags = follows::all};
        reziseObject(window, object);
    });
    EXPECT_EQ(geometry(), (std::array{4, 2, 60, 80}));
    gui.run([&] { rmWindow(window.id); });
    EXPECT_EQ(geometry(), (std::array{2, 1, 30, 40}));
}

TEST_F(toolkitTest, OnlyTheInnermostDialogIsServedAndItsEndRedrawsTheOthers) {
    gui.press(inBox);
    openDialog('d');
    openDialog('e');
    for (const windowId blocked : {window.id, gui.windowTitled("d")}) {
        gui.useWindow(blocked);
        gui.click(inBox);
        gui.key('q');
    }
    gui.useWindow(noWindow);
    gui.press(inBox);
    drawn.clear();
    // Ends only the dialog e. Its end redraws the main window first and then d, which gives "ad".
    gui.key('q');
    EXPECT_EQ(takeHeard(), "a0 e0 e3 ");
    EXPECT_EQ(drawn, "ad");

    gui.useWindow(window.id);
    gui.click(inBox);
    gui.useWindow(noWindow);
    gui.key('q');
    gui.click(inBox);
    EXPECT_EQ(takeHeard(), "d3 a0 a1 ");
    EXPECT_FALSE(gui.finished());
}

TEST_F(toolkitTest, ThePumpServesOneWindowAndAStopOutlastsALaterDialog) {
    graphWinDef progress;
    gui.whileBusy([&] {
        // While the pump serves the progress window, the click on the main window is dropped but
        // its resize still takes effect. The first q ends the pumping loop, and the second one
        // reaches mainBlockLoop and finishes the program.
        gui.run([&] {
            addObject(progress, second);
            addWindow(progress, placement::left, placement::top, "Progress", 200, 100);
            while (pumpEvents(progress.id) == loopAction::proceed) {
                std::this_thread::yield();
            }
            mainBlockLoop();
        });
        gui.useWindow(window.id);
        gui.click(inBox);
        gui.resize(800, 600);
        gui.useWindow(noWindow);
        gui.key('q');
    });
    EXPECT_EQ(takeHeard(), "b3 ");
    EXPECT_EQ(object.head.width, 200);
    EXPECT_FALSE(gui.finished());
    gui.key('q');
    EXPECT_TRUE(gui.finished());
}

TEST_F(toolkitTest, ModifiersAreThoseOfTheEventButEscapeIsLive) {
    std::array<bool, 3> answers{};
    object.event = [&](const eventDef&) {
        // Changes the keys after the press was made: shift and control still answer as they were
        // at the press, while escape answers as it is now.
        gui.hold({keys::leftControl, keys::escape});
        answers = {shiftHeld(), controlHeld(), checkKey(keys::escape)};
    };
    gui.hold({keys::rightShift});
    gui.press(inBox);
    EXPECT_EQ(answers, (std::array{true, false, true}));
}

TEST_F(toolkitTest, PuttingBackAGrabFromBeforeAResizeRedraws) {
    screenImage under;
    gui.run([&] { under = getImage(0, 0, 50, 50); });
    drawn.clear();
    gui.run([&] { putImage(under, 0, 0); });
    EXPECT_EQ(drawn, "");
    gui.resize(500, 300);
    // The resize has already drawn a once. The outdated image causes a second redraw instead of
    // being copied back, hence "aa".
    gui.run([&] { putImage(std::exchange(under, {}), 0, 0); });
    EXPECT_EQ(drawn, "aa");
}

TEST_F(toolkitTest, WindowsOpenOnceAndWhereTheyAreAskedTo) {
    graphWinDef corner;
    gui.run([&] {
        EXPECT_EQ(addWindow(window, placement::left, placement::top, "Again", 9, 9), window.id);
        addWindow(corner, placement::right, placement::top, "Corner", 300, 100);
    });
    const auto windows = gui.desktop().windows();
    ASSERT_EQ(windows.size(), 2U);
    // On a screen of 1024 by 768, centring gives (1024 - 400) / 2 = 312 and (768 - 300) / 2 = 234.
    // The right edge gives 1024 - 302 = 722, frame included.
    EXPECT_EQ((std::array{windows[0].x, windows[0].y, windows[1].x, windows[1].y}),
              (std::array{312, 234, 722, 20}));
    gui.run([&] { closeWindow(corner.id); });
    EXPECT_FALSE(corner.open);
}

TEST(Windows, OpenWhollyOnTheScreenAndTooLargeOnesAtTheTopLeft) {
    // Top normally means y 20, but a frame 882 high fits 900 only from y 18. Centring 1598 would
    // give x 1, which moves to 0 because the frame is 1600 wide.
    struct caseDef {
        placement horizontal;
        placement vertical;
        sizeDef size;
        std::pair<int, int> corner;
    };
    // The frame is two pixels larger than the size asked for.
    const caseDef cases[] = {
        {placement::right, placement::bottom, {250, 300}, {1600 - 252, 900 - 302}},
        {placement::left, placement::top, {1590, 880}, {8, 18}},
        {placement::centre, placement::centre, {1598, 898}, {0, 0}},
        {placement::centre, placement::bottom, {2000, 1000}, {0, 0}},
        {placement::right, placement::centre, {100, 100}, {1498, 400}},
    };
    guiDriver gui({}, {.width = 1600, .height = 900});
    for (const caseDef& asked : cases) {
        graphWinDef window;
        gui.run([&] {
            addWindow(window, asked.horizontal, asked.vertical, "", asked.size.width, asked.size.height);
        });
        const windowRequestDef opened = gui.desktop().windows().back();
        EXPECT_EQ(std::pair(opened.x, opened.y), asked.corner) << asked.size.width;
        gui.run([&] { rmWindow(window.id); });
    }
}

} // namespace
} // namespace vandrel
