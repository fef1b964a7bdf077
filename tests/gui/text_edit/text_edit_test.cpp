/*
 * Drives the multi-line text editor as a user would, with clicks, drags and keys sent through
 * guiDriver, and then compares its text, selection, layout or single pixels. Places are written as
 * line and column and turned into pixels by pointOf, so a wrong mapping from click to cursor fails
 * a test as surely as a wrong edit. The find and file tests call the editor's functions inside
 * gui.run without showing the editor.
 */
#include "gui/graphics/draw.h"
#include "gui/text_edit/text_edit.h"
#include "support/base/scratch_dir.h"
#include "support/gui/show_objects.h"
#include "support/gui/text_cells.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

/// Five characters a line, four lines.
constexpr graphObjDef narrow{.width = 66, .height = 66};
constexpr graphObjDef wide{.width = 300, .height = 66};

constexpr rgbValue white = 0xFFFFFF;

pointDef pointOf(textPlaceDef place) {
    return {5 + 7 * place.column, 10 + 15 * place.line};
}

TEST(textEdit, keysChangeTheTextAtTheCursor) {
    struct caseDef {
        const char* text;
        textPlaceDef cursor;
        // Keys arrive byte by byte, so é takes the two entries 0xC3 and 0xA9.
        std::vector<keyCode> typed;
        const char* expected;
    };
    // Home and end work on the whole paragraph: abcdefgh wraps after e, yet end and > give
    // abcdefgh>. The first controlK removes the rest of the paragraph, the second its newline. Tab
    // adds spaces up to the next word start in the line above, so b at column 3 gives three, and
    // without such a word it adds four. Moving down onto the short line d cuts the column to 1,
    // and the next line down keeps that 1.
    const caseDef cases[] = {
        {"abcdefgh", {0, 5}, {keys::del}, "abcdegh"},
        {"ab", {0, 2}, {keys::del}, "ab"},
        {"ab", {0, 0}, {keys::backspace}, "ab"},
        {"ab\ncd", {1, 0}, {keys::backspace, 'x'}, "abxcd"},
        {"abcd", {0, 4}, {'e', keys::enter, 'f'}, "abcde\nf"},
        {"abcdefgh\ni", {0, 1}, {keys::end, '>', keys::home, '<'}, "<abcdefgh>\ni"},
        {"abcdefgh\ni", {0, 1}, {keys::controlK, keys::controlK}, "ai"},
        {"a  b\n", {1, 0}, {keys::tab, 'c'}, "a  b\n   c"},
        {"ab\n", {1, 0}, {keys::tab}, "ab\n    "},
        {"abc\nd\nefg", {0, 3}, {keys::down, keys::down, keys::left, keys::left, 'x'}, "abc\ndx\nefg"},
        // Each character stays whole: "\u00E9" is one character of two bytes.
        {"a\u00E9", {0, 3}, {keys::backspace}, "a"},
        {"\u00E9a", {0, 0}, {keys::del}, "a"},
        {"a\u00E9b", {0, 2}, {keys::left, 'x'}, "ax\u00E9b"},
        {"a\u00E9b", {0, 1}, {keys::right, 'x'}, "a\u00E9xb"},
        {"a\u00E9b", {0, 2}, {'x'}, "a\u00E9xb"},
        {"ab\n\u00E9c", {0, 1}, {keys::down, 'x'}, "ab\n\u00E9xc"},
        {"\u00E9c\nab", {1, 1}, {keys::up, 'x'}, "\u00E9xc\nab"},
        {"abcd\u00E9", {0, 4}, {keys::right, keys::right, 'x'}, "abcd\u00E9x"},
        {"abcd\u00E9", {1, 2}, {keys::left, keys::left, keys::backspace}, "abc\u00E9"},
        {"", {0, 0}, {0xC3, 0xA9, keys::backspace, 'x'}, "x"},
        // Columns on the screen count characters.
        {"\u00E9\u00E9c\nabcd", {0, 2}, {keys::down, 'x'}, "\u00E9\u00E9c\nabxcd"},
        {"abcd\n\u20AC\U0001F600c", {1, 2}, {keys::up, 'x'}, "abxcd\n\u20AC\U0001F600c"},
        {"\u00E9 b\n", {1, 0}, {keys::tab, 'c'}, "\u00E9 b\n  c"},
        {"\u20AC\u20ACab", {0, 3}, {'x'}, "\u20AC\u20ACaxb"},
    };
    textEditDef edit = makeTextEdit(narrow, "");
    guiDriver gui;
    showObjects(gui, edit);
    for (const caseDef& row : cases) {
        // One editor serves all the rows, so setting the content must also clear modified, or a
        // row that leaves its text unchanged would fail after one that edits.
        gui.run([&] { textEditSetContent(edit, row.text); });
        gui.click(pointOf(row.cursor));
        for (const keyCode key : row.typed) {
            gui.key(key);
        }
        EXPECT_EQ(edit.text, row.expected);
        EXPECT_EQ(edit.modified, edit.text != row.text) << row.expected;
    }
}

// Characters of two, three and four bytes each take one cell, in drawing, stepping and wrapping.
TEST(textEdit, showsEachCharacterInOneCell) {
    // The first paragraph has seven characters in 13 bytes, so counting bytes would show as extra
    // cells or cursor steps.
    textEditDef edit =
        makeTextEdit(wide, "Caf\u00E9\u20AC\U0001F600x\n\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9");
    guiDriver gui;
    showObjects(gui, edit);
    const graphObjDef area = textEditArea(edit);
    const int textX = area.x + 3;
    const auto cursorAt = [&] {
        return blackColumns(gui.pixels(), area.x, area.x + area.width, area.y + 1, area.y + lineHeight);
    };
    EXPECT_EQ(inkedCells(gui.pixels(), textX, area.y + lineHeight, 9, white), "#######..");
    gui.click(pointOf({0, 0}));
    for (int column = 0; column <= 7; ++column) {
        EXPECT_THAT(cursorAt(), testing::ElementsAre(textX + column * charWidth)) << column;
        gui.key(keys::right);
    }

    gui.drag(pointOf({0, 3}), pointOf({0, 5}));
    EXPECT_EQ(textEditGetSelected(edit), "\u00E9\u20AC");
    std::string selected;
    for (int cell = 0; cell < 9; ++cell) {
        selected += gui.pixel({textX + cell * charWidth + 3, area.y + 1}) == 0xCCCCFF ? '#' : '.';
    }
    EXPECT_EQ(selected, "...##....");

    // At five characters a row, both paragraphs of seven split into 5 + 2. That makes four rows,
    // the last with two glyphs.
    gui.run([&] { edit.head.width = narrow.width; });
    gui.run([&] { textEditDraw(edit); });
    EXPECT_EQ(edit.layout.nbLine(), 4);
    EXPECT_EQ(inkedCells(gui.pixels(), textX, area.y + 4 * lineHeight, 5, white), "##...");
}

TEST(textEdit, selectsScrollsAndHonoursReadOnly) {
    textEditDef edit = makeTextEdit(wide, "one two\nthree\n3\n4\n5\n6\n7\n8");
    guiDriver gui;
    showObjects(gui, edit);
    gui.drag(pointOf({1, 2}), pointOf({0, 4}));
    EXPECT_EQ(textEditGetSelected(edit), "two\nth");
    // Far right of the seven characters in this line: the highlight runs on because the newline is
    // selected too.
    EXPECT_EQ(gui.pixel({200, 10}), 0xCCCCFF);
    gui.key(keys::cut);
    gui.key(keys::home);
    gui.key(keys::paste);
    EXPECT_TRUE(edit.text.starts_with("two\nthone ree\n"));

    // The first drag lets go outside the 300 pixel width, and the second must still catch the
    // scroll bar. Eight lines with four visible make 4 the furthest first line.
    gui.drag(pointOf({0, 1}), {350, 10});
    gui.drag({289, 10}, {289, 60});
    EXPECT_EQ(edit.firstLine, 4);

    edit.state = textEditState::readOnly;
    const std::string before = edit.text;
    gui.click(pointOf({0, 0}));
    gui.type("x");
    EXPECT_EQ(edit.text, before);
}

TEST(textEdit, findsReplacesAndIndents) {
    guiDriver gui;
    gui.run([] {
        textEditDef edit = makeTextEdit(wide, "a\n bb\nbb bb");
        EXPECT_FALSE(textEditFind(edit, "b", findMode::inSelection));
        // The ? matches the newline here, so the match reaches from the second line into the third
        // and both get indented.
        ASSERT_TRUE(textEditFind(edit, " b+?bb", findMode::fromStart));
        textEditIndent(edit, 2);
        EXPECT_EQ(edit.text, "a\n   bb\n  bb bb");
        textEditIndent(edit, -9);
        EXPECT_EQ(edit.text, "a\nbb\nbb bb");
        EXPECT_EQ(edit.cursor, (textPlaceDef{2, 0}));

        ASSERT_TRUE(textEditFind(edit, "bb?bb", findMode::fromStart));
        // The selection is bb, newline, bb, so two rounds replace something and the third search
        // ends the loop. The last bb lies outside and stays.
        for (auto match = textEditFind(edit, "bb", findMode::inSelection); match;
             match = textEditFind(edit, "bb", findMode::inSelectionFromCursor)) {
            textEditReplace(edit, *match, "c", findMode::inSelection);
        }
        EXPECT_EQ(edit.text, "a\nc\nc bb");
    });
}

TEST(textEdit, loadsAndSavesWithoutLosingAnything) {
    const scratchDir folder;
    std::filesystem::create_directory("dir.d");
    putFile("dir.d/file", "a\r\n\tb");
    guiDriver gui;
    gui.run([] {
        textEditDef edit = makeTextEdit(wide, "kept");
        EXPECT_FALSE(textEditLoad(edit, "dir.d"));
        EXPECT_EQ(edit.text, "kept");
        ASSERT_TRUE(textEditLoad(edit, "dir.d/file"));
        {
            // The text to save has 7 bytes, so a limit of 2 makes the save fail. The limit ends
            // with this block.
            const fileSizeLimit fullDisk(2);
            EXPECT_FALSE(textEditSave(edit, "dir.d/file"));
        }
        EXPECT_TRUE(textEditSave(edit, "dir.d/file"));
    });
    EXPECT_EQ(fileContents("dir.d/file"), "a\n    b");
    // The backup has the bytes from before both saves, so the failed save must have left the file
    // as it was.
    EXPECT_EQ(fileContents("dir.d/file.bak"), "a\r\n\tb");
}

} // namespace
} // namespace vandrel
