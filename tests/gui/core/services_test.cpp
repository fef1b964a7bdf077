/*
 * Checks the small services between the toolkit and the system: the current directory and its
 * listing, cursor masks, UTF-8 conversion and the placing of window frames. The directory tests
 * work inside a scratch folder, and the others, apart from the cursor's, are tables of inputs and
 * results.
 */
#include "gui/core/services.h"
#include "platform/screen_fit.h"
#include "platform/utf8.h"
#include "support/base/scratch_dir.h"
#include "support/gui/gui_driver.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

namespace fs = std::filesystem;

TEST(services, HomeIsShortenedByWholeComponentsOnly) {
    const scratchDir folder;
    const std::string root = fs::current_path();
    fs::create_directories("home/models");
    fs::create_directories("homework");
    setenv("HOME", (root + "/home").c_str(), 1);
    // "/homework" begins with the same letters as "/home" but is another folder, so it is shown in
    // full.
    const std::pair<std::string, std::string> cases[] = {
        {"/home", "~"}, {"/home/models", "~/models"}, {"/homework", root + "/homework"}};
    for (const auto& [path, shown] : cases) {
        ASSERT_TRUE(changeDir(root + path));
        EXPECT_EQ(currentDir(), shown);
    }
    setenv("HOME", "", 1);
    // A failed change leaves the current directory at the last one the loop entered.
    EXPECT_FALSE(changeDir("missing"));
    EXPECT_EQ(currentDir(), root + "/homework");
}

TEST(services, LinksAreListedAsWhatTheyLeadTo) {
    const scratchDir folder;
    fs::create_directory("folder");
    fs::create_symlink("folder", "link");
    fs::create_symlink("nowhere", "dangling");
    putFile("file", "");
    EXPECT_THAT(getDirContent().dirs, testing::UnorderedElementsAre(".", "..", "folder", "link"));
    EXPECT_THAT(getDirContent().files, testing::UnorderedElementsAre("file", "dangling"));
}

TEST(services, TheCursorIsOpaqueWhereItsAndBitIsClear) {
    guiDriver gui;
    // The mask's clear bits become opaque: 11001111 gives 00110000. The second pattern counts just
    // inside them, so 10100000 leaves 00100000. The hot spot is passed row first, hence x 5 and y
    // 3.
    gui.run([] { setAppCursor(3, 5, {0b1100'1111}, {0b1010'0000}); });
    const cursorDef cursor = gui.desktop().cursor();
    EXPECT_EQ(cursor.opaque[0], 0b0011'0000);
    EXPECT_EQ(cursor.black[0], 0b0010'0000);
    EXPECT_EQ(std::pair(cursor.hotX, cursor.hotY), std::pair(5, 3));
}

TEST(services, TextForTheDesktopIsValidUtf8) {
    // A byte that is not part of a well-formed sequence is taken as the Latin-1 character of the
    // same value. This covers the overlong pair C0 80 and the sequence cut short after E2 82.
    EXPECT_EQ(validUtf8("é€ \xE9t\xC0\x80\xE2\x82"), "é€ étÀ\u0080â\u0082");
}

TEST(services, TypedTextIsReadCharacterByCharacter) {
    EXPECT_EQ(decodeUtf8("aé€\U0001F600\xE9\xE2\x82"), U"aé€\U0001F600\u00E9\u00E2\u0082");
    EXPECT_EQ(encodeUtf8(U"aé€\U0001F600"), "aé€\U0001F600");
    // A malformed tail counts as one byte, so deleting backwards from it removes a byte at a time.
    const std::pair<const char*, int> lastLengths[] = {
        {"a", 1}, {"aé", 2}, {"a€", 3}, {"\U0001F600", 4}, {"é\xA9", 1}, {"\xE2\x82", 1}, {"\xE9", 1}};
    for (const auto& [text, length] : lastLengths) {
        EXPECT_EQ(lastCharLength(text), length) << text;
    }
}

TEST(services, AWindowFrameMovesBackOntoTheScreen) {
    const struct {
        int first;
        int end;
        int shift;
    } cases[] = {
        {1348, 1602, -2}, // a frame one pixel wider on each side than the window, asked for at the right
        {400, 700, 0},    {0, 1600, 0}, {-5, 300, 5}, {-5, 2000, 5}, {100, 1800, -100}, {1, 1700, -1},
    };
    // A span longer than the area is aligned at its start: 100 to 1800 moves by -100, not by the
    // -200 that would bring its end inside.
    for (const auto& span : cases) {
        EXPECT_EQ(shiftIntoArea(span.first, span.end, 0, 1600), span.shift) << span.first << " " << span.end;
    }
}

} // namespace
} // namespace vandrel
