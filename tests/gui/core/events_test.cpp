/*
 * Feeds raw keyboard, pointer and window input into a translator and compares the messages it
 * leaves in the event ring with lines of text. The fixture opens windows 2 and 3 with the same
 * opening size, and a test then calls the translator or posts a redraw straight to the ring.
 * Reading the result empties the ring, so a second check in the same test sees just what was
 * queued since the first.
 */
#include "gui/core/input_translator.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vandrel {
namespace {

using testing::ElementsAre;

void redrawNothing(windowId /*id*/) {}

loopAction ignoreEvent(windowId /*id*/, const eventDef& /*event*/) {
    return loopAction::proceed;
}

struct eventsTest : testing::Test {
    eventsTest() {
        input.addWindow(2, ignoreEvent, 100, 50);
        input.addWindow(3, ignoreEvent, 100, 50);
    }

    // Drains the ring oldest first until `take(0)` gives nothing. A message with a redraw function
    // is shown as a redraw whatever its event type, and the names are indexed by the numeric value
    // of `eventType`, so their order must follow that enumeration.
    std::vector<std::string> queued() {
        constexpr std::array names = {"press", "release", "move", "key", "press2", "release2", "resize"};
        std::vector<std::string> lines;
        while (const auto message = ring.take(0)) {
            const auto [type, x, y, key] = message->event;
            lines.push_back(message->functions.redraw != nullptr ? fmt::format("{} redraw", message->window)
                            : type == eventType::key ? fmt::format("{} key {:X}", message->window, key)
                                                     : fmt::format("{} {} {},{}", message->window,
                                                                   names[static_cast<int>(type)], x, y));
        }
        return lines;
    }

    void redraw(windowId id) { ring.postVdBeMsg({.functions = {.redraw = redrawNothing}, .window = id}); }

    // The ring must stay declared before the translator, whose initializer uses it.
    eventRing ring;
    inputTranslator input{ring, {}};
};

TEST_F(eventsTest, ARedrawTakesThePlaceOfItsNewestPost) {
    redraw(2);
    redraw(3);
    input.textTyped({2}, "A");
    redraw(2);
    EXPECT_THAT(queued(), ElementsAre("3 redraw", "2 key 41", "2 redraw"));
}

TEST_F(eventsTest, EachDragKeepsItsLastMove) {
    // No button is down yet, so this move queues nothing.
    input.pointerMoved({2, 9, 9});
    for (const int y : {1, 2}) {
        input.buttonPressed({2, 0, y}, pointerButton::primary);
        input.pointerMoved({2, 5, y});
        input.pointerMoved({2, -7, y});
        input.buttonReleased({2, -7, y}, pointerButton::primary);
    }
    EXPECT_THAT(queued(), ElementsAre("2 press 0,1", "2 move -7,1", "2 release -7,1", "2 press 0,2",
                                      "2 move -7,2", "2 release -7,2"));
}

TEST_F(eventsTest, AFullRingKeepsTheOldestInOrderAcrossItsEnd) {
    // Queuing and draining three keys first moves the ring's start, so the fill below has to wrap
    // round. The loop posts one key more than fits: keys 0 to 511 (1FF) stay and the newest is
    // dropped.
    input.textTyped({2}, "abc");
    queued();
    for (int key = 0; key <= eventRing::capacity; ++key) {
        input.postKey({2}, key);
    }
    const auto lines = queued();
    ASSERT_EQ(lines.size(), 512U);
    EXPECT_EQ(lines.front(), "2 key 0");
    EXPECT_EQ(lines.back(), "2 key 1FF");
}

TEST_F(eventsTest, EveryPressGetsExactlyOneReleaseInItsOwnWindow) {
    input.buttonReleased({2}, pointerButton::primary);
    input.buttonPressed({2, 1, 1}, pointerButton::tertiary);
    input.pointerMoved({2, 2, 2});
    input.buttonPressed({2, 2, 2}, pointerButton::primary);
    input.buttonReleased({2, 2, 2}, pointerButton::primary);
    // The second button's press and release were swallowed while the first was held. This release
    // is reported over window 3, yet it goes to window 2 at the place of the press, 1,1.
    input.buttonReleased({3, 8, 8}, pointerButton::tertiary);
    EXPECT_THAT(queued(), ElementsAre("2 press2 1,1", "2 release2 1,1"));

    input.buttonPressed({3, 4, 4}, pointerButton::primary);
    input.addWindow(4, ignoreEvent, 10, 10);
    input.buttonReleased({4}, pointerButton::primary);
    input.buttonPressed({4, 5, 5}, pointerButton::primary);
    input.pointerLost();
    EXPECT_THAT(queued(), ElementsAre("3 press 4,4", "3 release 4,4", "4 press 5,5", "4 release 5,5"));
}

TEST_F(eventsTest, KeysGetTheirCodes) {
    for (const namedKey key : {namedKey::enter, namedKey::del, namedKey::f1, namedKey::f11, namedKey::f12}) {
        input.keyPressed({2}, key);
    }
    for (const char letter : {'d', 'k', 'v'}) {
        input.controlLetterPressed({2}, letter);
    }
    input.textTyped({2}, "é");
    EXPECT_THAT(queued(), ElementsAre("2 key D", "2 key FF09", "2 key FF80", "2 key 0", "2 key FF8B",
                                      "2 key FE64", "2 key FF23", "2 key FF22", "2 key C3", "2 key A9"));
}

TEST_F(eventsTest, OnlyTheLastRealResizeIsQueuedAndNeverBelowTheOpeningSize) {
    // A reported size includes one pixel on each side: 102 by 52 is the opening 100 by 50, so
    // nothing changes. For window 2 the later size replaces the earlier one, and its height of 8
    // is raised to 50.
    input.windowResized(3, 102, 52);
    input.windowResized(3, 30, 30);
    input.windowResized(2, 302, 302);
    input.windowResized(2, 202, 10);
    EXPECT_THAT(queued(), ElementsAre("2 resize 200,50"));
}

} // namespace
} // namespace vandrel
