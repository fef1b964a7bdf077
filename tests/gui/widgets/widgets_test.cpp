/*
 * Puts widgets on a simulated screen, works them with the pointer and the keyboard, and checks
 * their fields, their callbacks and chosen pixels. The callbacks add to a counter, a list or a log
 * owned by the test, so a missing call shows as well as a surplus one. Expected pixel places
 * follow from each widget's head and its values. Several tests use characters of two to four bytes
 * to tell byte offsets from columns on the screen.
 */
#include "gui/core/services.h"
#include "gui/widgets/analog_clock.h"
#include "gui/widgets/button.h"
#include "gui/widgets/cell_array.h"
#include "gui/widgets/combo.h"
#include "gui/widgets/gradient.h"
#include "gui/widgets/input.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/menu.h"
#include "gui/widgets/plot.h"
#include "gui/widgets/radio.h"
#include "gui/widgets/scroll_bar.h"
#include "gui/widgets/select_list.h"
#include "gui/widgets/slide.h"
#include "gui/widgets/state_bar.h"
#include "gui/widgets/tool_group.h"
#include "platform/utf8.h"
#include "support/gui/show_objects.h"
#include "support/gui/text_cells.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

using testing::ElementsAre;

constexpr rgbValue black = 0x000000;
constexpr rgbValue white = 0xFFFFFF;
constexpr rgbValue face = 0xCCCCCC;
constexpr rgbValue blue = 0x0000FF;

TEST(button, callsBackOnlyWhenReleasedInside) {
    int calls = 0;
    buttonObjDef button{.head = {.y = 10, .x = 10, .width = 50, .height = 20}, .callback = [&] { ++calls; }};
    guiDriver gui;
    showObjects(gui, button);
    gui.press({20, 20});
    // The top edge turns black while the button is held and white again on release, even when the
    // release comes elsewhere.
    EXPECT_EQ(gui.pixel({20, 10}), black);
    gui.release({200, 200});
    EXPECT_EQ(gui.pixel({20, 10}), white);
    gui.click({20, 20}, pointerButton::secondary);
    EXPECT_EQ(calls, 0);
    gui.click(button);
    EXPECT_EQ(calls, 1);
}

TEST(radio, aGroupKeepsOneOnAndAnOptionSelectsByItsLabels) {
    std::vector<int> chosen;
    radioGroup group({{.head = {.y = 10, .x = 10, .width = 90, .height = 18}, .label = "a"},
                      {.head = {.y = 40, .x = 10, .width = 90, .height = 18}, .label = "b"}},
                     0, [&](int index) { chosen.push_back(index); });
    optionObjDef option{
        .head = {.y = 100, .x = 10, .width = 120, .height = 80}, .title = "t", .labels = {"a", "b"}};
    guiDriver gui;
    showObjects(gui, group.radios[0], group.radios[1], option);
    // The second click falls on the radio that is already on, and it calls back again.
    gui.click(group.radios[1]);
    gui.click(group.radios[1]);
    EXPECT_THAT(chosen, ElementsAre(1, 1));
    EXPECT_EQ(gui.pixel({19, 19}), black);
    EXPECT_EQ(gui.pixel({19, 49}), 0xFF0000);

    // Both clicks have the same y, so only x chooses the label: 24 is in the left half of the
    // option, 80 in the right.
    gui.click({24, 152});
    EXPECT_EQ(option.selected, 0);
    gui.click({80, 152});
    EXPECT_EQ(option.selected, 1);
}

TEST(inputLine, editsScrollsAndSurvivesItsOwner) {
    inputObjDef line = inputLine(10, 10, 100);
    guiDriver gui;
    showObjects(gui, line);
    gui.click(line);
    gui.type("0123456789abc");
    EXPECT_EQ(line.firstShown, 0);
    // Thirteen characters fit. The fourteenth scrolls by six at once rather than by one.
    gui.type("d");
    EXPECT_EQ(line.firstShown, 6);
    // Backspace at the start, tab and 0 change nothing; del removes the 1. The list needs one
    // common type, so 'x' is made an int, as a plain char would not compile beside the others.
    for (const keyCode key : {keys::home, keys::backspace, keys::right, keys::del, keys::tab, 0, int{'x'}}) {
        gui.key(key);
    }
    EXPECT_EQ(line.text, "0x23456789abcd");

    gui.key(keys::end);
    // The owner shortens the text behind the widget's back while the cursor stands at 14, so the
    // cursor must be brought back into the text before z goes in.
    line.text.clear();
    gui.type("z");
    EXPECT_EQ(line.text, "z");

    gui.run([] { setClipboard(std::string(2000, 'a')); });
    gui.key(keys::paste);
    EXPECT_EQ(line.text.size(), maxInputLength);
}

TEST(inputLine, keepsEachCharacterWholeWhereverItIsClickedOrScrolled) {
    inputObjDef line = inputLine(10, 10, 100);
    guiDriver gui;
    showObjects(gui, line);
    gui.click(line);
    gui.type("éa");
    gui.click({line.head.x + 3 + charWidth + 1, line.head.y + 5}); // the second cell of "é"
    gui.type("x");
    EXPECT_EQ(line.text, "éxa");

    gui.key(keys::end);
    // Byte 4 is the b, so the first é after it takes bytes 5 and 6. A line scrolled to byte 6, as
    // in the test above, would begin in the middle of that é; firstShown must fall on the start of
    // a character.
    gui.type("béééééééééééé");
    ASSERT_GT(line.firstShown, 0);
    const std::string shown = line.text.substr(line.firstShown);
    EXPECT_EQ(validUtf8(shown), shown);
}

// Characters of two, three and four bytes each take one cell, and the cursor steps over them cell by cell.
TEST(inputLine, showsEachCharacterInOneCell) {
    inputObjDef line = inputLine(10, 10, 100);
    guiDriver gui;
    showObjects(gui, line);
    gui.click(line);
    gui.type("Caf\u00E9\u20AC\U0001F600x");
    gui.key(keys::home);
    const int textX = line.head.x + 6;
    const int baseline = line.head.y + line.head.height - 6;
    const auto cursorAt = [&] {
        return blackColumns(gui.pixels(), line.head.x + 3, line.head.x + line.head.width - 3, line.head.y + 4,
                            line.head.y + line.head.height - 4);
    };
    EXPECT_EQ(inkedCells(gui.pixels(), textX, baseline, 9, white), "#######..");
    for (int column = 0; column <= 7; ++column) {
        EXPECT_THAT(cursorAt(), ElementsAre(textX + column * charWidth)) << column;
        gui.key(keys::right);
    }

    // Four steps right stand behind é, so the backspace removes both its bytes and the cursor
    // moves back one cell, to column 3.
    gui.key(keys::home);
    for (int step = 0; step < 4; ++step) {
        gui.key(keys::right);
    }
    gui.key(keys::backspace);
    EXPECT_EQ(line.text, "Caf\u20AC\U0001F600x");
    EXPECT_THAT(cursorAt(), ElementsAre(textX + 3 * charWidth));
    gui.click({textX + 5 * charWidth + 1, line.head.y + 5});
    gui.type("y");
    EXPECT_EQ(line.text, "Caf\u20AC\U0001F600yx");

    // Scrolled along, the line shows a glyph in every cell up to the cursor.
    gui.key(keys::end);
    gui.type("\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9");
    // Stops the test unless there is exactly one cursor column, since front() on an empty list is
    // undefined.
    ASSERT_THAT(cursorAt(), testing::SizeIs(1));
    const int cursorColumn = (cursorAt().front() - textX) / charWidth;
    EXPECT_GT(cursorColumn, 5);
    EXPECT_EQ(inkedCells(gui.pixels(), textX, baseline, cursorColumn, white), std::string(cursorColumn, '#'));
}

TEST(inputLine, keepsOnlyWholeCharactersWithinItsLimit) {
    const std::string nearlyFull(maxInputLength - 1, 'a');
    // One byte is left and é needs two. The text is cut there, so the b is dropped as well,
    // although it would fit alone.
    inputObjDef line = inputLine(10, 10, 100, nearlyFull + "\u00E9b");
    EXPECT_EQ(line.text, nearlyFull);
    guiDriver gui;
    showObjects(gui, line);
    gui.run([&] { line.setText(nearlyFull + "\u20AC"); });
    EXPECT_EQ(line.text, nearlyFull);

    gui.run([&] { line.setText(""); });
    // Pasting cuts in the same way: two bytes are left, the four-byte character does not fit, and
    // the é after it is not tried.
    gui.run([] { setClipboard(std::string(maxInputLength - 2, 'a') + "\U0001F600\u00E9"); });
    gui.click(line);
    gui.key(keys::paste);
    EXPECT_EQ(line.text, std::string(maxInputLength - 2, 'a'));

    // Typed byte by byte: what does not fit whole is left out, and what fits is taken.
    gui.type("\u20AC\u00E9");
    // Typing differs from pasting: the three-byte character is left out, and the é after it still
    // fills the last two bytes.
    EXPECT_EQ(line.text, std::string(maxInputLength - 2, 'a') + "\u00E9");
    gui.key(keys::backspace);
    gui.type("\U0001F600xy");
    EXPECT_EQ(line.text, std::string(maxInputLength - 2, 'a') + "xy");
}

TEST(textObject, wrapsAtSpacesOrOneCharacterPastItsWidth) {
    // Width 50 holds seven characters of 7 pixels, and an eighth may run over, so 12345678 stays
    // on one line and a ninth character starts another. The space at a break takes no room on the
    // next line, which is why two words of eight need only two lines. A word of nine after "a "
    // first moves down and is then split, which makes three. A newline at the end opens an empty
    // line, while an empty text has none.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"hello world", 2},
        {"12345678", 1},
        {"123456789", 2},
        {"end\n", 2},
        {"12345678 12345678", 2},
        {"a 123456789", 3},
        // A character of several bytes is one character.
        {"\u00E9\u20AC\U0001F600\u00E9\u20AC\U0001F600\u00E9\u20AC", 1},
        {"\u00E9\u20AC\U0001F600\u00E9\u20AC\U0001F600\u00E9\u20AC\U0001F600", 2}};
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(textNbLines({.head = {.width = 50}, .text = text}), lines) << text;
    }
}

TEST(scrollBar, pagesDragsAndCallsBackOnEveryRelease) {
    int calls = 0;
    scrollObjDef bar{.head = {.y = 10, .x = 10, .width = 15, .height = 100},
                     .position = 500,
                     .callback = [&] { ++calls; }};
    scrollObjDef tiny{.head = {.y = 10, .x = 50, .width = 17, .height = 15},
                      .direction = orientation::horizontal};
    guiDriver gui;
    showObjects(gui, bar, tiny);
    // At position 500 the thumb's white edge begins 42 pixels below the top of the bar, so the
    // click at y 60 hits the thumb and moves nothing, while the one at 72 falls below it and pages
    // by 100. Both call back.
    EXPECT_EQ(gui.pixel({14, 10 + 41}), face);
    EXPECT_EQ(gui.pixel({14, 10 + 42}), white);
    gui.click({17, 60});
    EXPECT_EQ(bar.position, 500);
    gui.click({17, 72});
    EXPECT_EQ(bar.position, 600);
    EXPECT_EQ(calls, 2);
    gui.drag({17, 65}, {300, 290});
    EXPECT_EQ(bar.position, 1000);

    // At 17 by 15 pixels there is hardly a track to move along, and the drag must leave the
    // position at 0.
    gui.drag({55, 17}, {60, 17});
    EXPECT_EQ(tiny.position, 0);
}

TEST(selectList, keepsItsLimitsAndScrolls) {
    int calls = 0;
    selectObjDef list{.head = {.y = 0, .x = 0, .width = 100, .height = 100},
                      .texts = std::vector<std::string>(20, "row"),
                      .maximum = 2,
                      .callback = [&] { ++calls; }};
    guiDriver gui;
    showObjects(gui, list);
    const auto clickRow = [&](int row) { gui.click({20, 10 + 15 * row}); };
    clickRow(0);
    clickRow(2);
    // Two rows are selected and the maximum is 2, so this click adds nothing.
    clickRow(3);
    EXPECT_THAT(list.selected, ElementsAre(0, 2));
    EXPECT_EQ(calls, 1);
    clickRow(0);
    gui.key(keys::end);
    // Six rows fit, so end scrolls to row 14 of 20, and the second visible row is 15. The click on
    // row 0 before it had taken that row out, which left room for this one.
    clickRow(1);
    EXPECT_THAT(list.selected, ElementsAre(2, 15));

    // Leaves room for one more selection, so a drag that wrongly picked a row would show up in
    // selected.
    list.maximum = 3;
    gui.drag({89, 88}, {40, 5});
    EXPECT_EQ(list.scroll, 0) << "the thumb follows a drag that strays over the rows";
    EXPECT_THAT(list.selected, ElementsAre(2, 15));
}

TEST(selectList, sortsLettersAsCapitalsAndBytesAsUnsigned) {
    selectObjDef list{.texts = {"\xC3\xA9", "_", "b", "Z", "Ab", "a"}};
    // As capitals the letters come before _, because Z is 0x5A and _ is 0x5F; as small letters
    // they would come after it. The byte 0xC3 is negative in a signed char and would then sort
    // first.
    selectSort(list);
    EXPECT_THAT(list.texts, ElementsAre("a", "Ab", "b", "Z", "_", "\xC3\xA9"));
}

TEST(popups, actOnReleaseAndLeaveThePixelsUnderThem) {
    std::string log;
    const auto note = [&log](char mark) { return [&log, mark] { log += mark; }; };
    // Fills the area behind the widgets with glyphs, so pixels that a popup fails to put back
    // stand out.
    textObjDef backdrop{.head = {.width = 390}, .text = std::string(1100, '#')};
    menuObjDef menu{.head = {.y = 5, .x = 5, .width = 70, .height = 20},
                    .label = "File",
                    .items = {{"New", note('n')}, {}, {"Quit going", note('q')}}};
    comboObjDef combo{.head = {.y = 10, .x = 200, .width = 90, .height = 22},
                      .texts = {"g", "j", "p", "q", "y"},
                      .callback = note('c')};
    const toolGrpItemDef tool{.width = 30, .height = 30, .name = "jumpy tip", .callback = note('t')};
    toolGrpObjDef tools{.head = {.y = 230, .x = 298, .width = 100, .height = 68},
                        .horizontalGap = 2,
                        .verticalGap = 2,
                        .tools = {tool, tool, tool, tool}};
    guiDriver gui;
    showObjects(gui, menu, combo, tools, backdrop);
    gui.run([&] { objDraw(menu), objDraw(combo); });
    const rasterDef closed = gui.pixels();
    // The press must change the picture, and after two moves and the release it must match closed
    // exactly.
    const auto expectRestored = [&](pointDef from, pointDef via, pointDef to, pointerButton button) {
        gui.press(from, button);
        EXPECT_FALSE(gui.pixels() == closed);
        gui.moveTo(via);
        gui.moveTo(to);
        gui.release(to, button);
        EXPECT_TRUE(gui.pixels() == closed) << from.x;
    };
    expectRestored({65, 15}, {30, 30}, {30, 62}, pointerButton::primary);
    expectRestored({65, 15}, {30, 30}, {300, 30}, pointerButton::primary);
    // Below the list the last entry is taken and above it the first, so this ends on entry 0
    // again. The callback still runs, and the picture matches because the shown text is the same.
    expectRestored({280, 20}, {220, 290}, {220, 5}, pointerButton::primary);
    expectRestored({390, 250}, {390, 250}, {390, 250}, pointerButton::secondary);
    gui.drag({20, 15}, {30, 30});
    EXPECT_EQ(log, "qc");

    gui.drag({280, 20}, {220, 290});
    EXPECT_EQ(combo.selected, 4);
    gui.click({310, 240});
    // Three tools of 30 with gaps of 2 fill the width of 100, so this point in the second row is
    // tool 3. The press selects it, but the callback waits for the release, so the log gains only
    // the t of the click before.
    gui.press({310, 280});
    EXPECT_EQ(tools.selected, 3);
    EXPECT_EQ(log, "qcct");
}

TEST(indicators, drawTheirValues) {
    // The total is above 2,147,483,647, the largest signed 32-bit number, so the share must be
    // worked out in a wider type.
    exStateBarObjDef bar{.head = {.width = 303, .height = 22}, .total = 3'000'000'000, .done = 1'000'000'000};
    slideDef empty{.head = {.y = 30, .width = 102, .height = 20}, .value = -50};
    slideDef quarter{.head = {.y = 60, .width = 102, .height = 20}, .value = 250};
    ditherRgbDef gradient{.head = {.y = 30, .x = 380, .width = 10, .height = 256}, .second = blue};
    plotDef plot{.head = {.y = 100, .width = 100, .height = 100},
                 .horizontalAxis = false,
                 .xMinimum = -10,
                 .xMaximum = 10,
                 .yMaximum = 10,
                 .xStep = 10,
                 .values = {2, 2}};
    clockDef clock{.head = {.y = 100, .x = 150, .width = 102, .height = 102}};
    guiDriver gui;
    showObjects(gui, bar, empty, quarter, gradient, plot, clock);
    EXPECT_EQ(gui.pixel({233, 4}), blue);
    EXPECT_EQ(gui.pixel({234, 4}), face);
    EXPECT_EQ(gui.pixel({1, 31}), face);
    // The slide is 100 pixels wide inside its border, so 250 of 1000 fills columns 1 to 25. The
    // value -50 draws as empty.
    EXPECT_EQ(gui.pixel({25, 61}), blue);
    EXPECT_EQ(gui.pixel({26, 61}), face);
    // The last of 256 rows is step 255, and 255 * 255 / 256 rounds down to 254, just short of the
    // second colour.
    EXPECT_EQ(gui.pixel({385, 285}), 254);
    // The x range from -10 to 10 covers 100 pixels, so the vertical axis at 0 falls on column 50.
    // The value 2 of 10 lies 20 pixels above the bottom, on row 180.
    EXPECT_EQ(gui.pixel({50, 120}), 0xFF0000);
    EXPECT_EQ(gui.pixel({75, 180}), blue);
    EXPECT_EQ(gui.pixel({25, 200}), black);

    gui.run([&] { clockUpdate(clock, {.hour = 15}); });
    // The clock's centre is {201, 151}. Hour 15 points right like hour 3, and the change to hour 9
    // must also wipe out the old hand.
    EXPECT_EQ(gui.pixel({221, 151}), black);
    gui.run([&] { clockUpdate(clock, {.hour = 9}); });
    EXPECT_EQ(gui.pixel({221, 151}), face);
    EXPECT_EQ(gui.pixel({181, 151}), black);
}

TEST(cellArray, editsMovesAndIgnoresClicksBeyondTheTable) {
    int edits = 0;
    arrayObjDef table{.head = {.width = 300, .height = 200},
                      .array = makeArray(2, 2, 50, 20, [&](arrayObjDef&, int, int) { ++edits; })};
    cellArrayDef& array = table.array;
    array.cell(0, 1) = {.text = "fixed", .editable = false};
    guiDriver gui;
    showObjects(gui, table);
    gui.click({200, 100});
    gui.type("abc");
    gui.key(keys::left);
    gui.key(keys::left);
    gui.type("xy\b");
    gui.key(keys::del);
    // Tab does stop on the fixed cell, where the 1 and the backspace have no effect. The next tabs
    // lead to the second row, and the last one finds no further cell, so the 4 joins the 3.
    gui.type("\t1\b\t2\t3\t4");
    EXPECT_EQ(array.cell(0, 0).text, "axc");
    EXPECT_EQ(array.cell(0, 1).text, "fixed");
    EXPECT_EQ(array.cell(1, 0).text, "2");
    EXPECT_EQ(array.cell(1, 1).text, "34");

    // The first click on the cell does not call back; only the second one, on the same cell, does.
    gui.click({20, 10});
    EXPECT_EQ(array.cursor, 3);
    EXPECT_EQ(edits, 0);
    gui.click({20, 10});
    EXPECT_EQ(edits, 1);
}

TEST(cellArray, keepsEachCharacterWhole) {
    arrayObjDef table{.head = {.width = 300, .height = 200}, .array = makeArray(1, 1, 80, 20, {})};
    guiDriver gui;
    showObjects(gui, table);
    gui.click({200, 100});
    gui.type("a\u00E9\u00E9b");
    // Two steps left stand between the two é. After the x, del removes the second é, and a step
    // left with a backspace removes the first.
    gui.key(keys::left);
    gui.key(keys::left);
    gui.type("x");
    gui.key(keys::del);
    gui.key(keys::left);
    gui.type("\b");
    EXPECT_EQ(table.array.cell(0, 0).text, "axb");
}

TEST(cellArray, stepsOverEachCharacterOneCellAtATime) {
    arrayObjDef table{.head = {.width = 300, .height = 200}, .array = makeArray(1, 1, 80, 20, {})};
    guiDriver gui;
    showObjects(gui, table);
    gui.click({200, 100});
    gui.type("Caf\u00E9\u20AC\U0001F600x");
    // The cell's box starts 3 pixels in, and its cursor reaches over the glyphs of a centred line.
    const auto cursorAt = [&] { return blackColumns(gui.pixels(), 4, 82, 6, 20); };
    ASSERT_THAT(cursorAt(), testing::SizeIs(1));
    // A centred line starts at a place that depends on its length, so the end is measured and the
    // other columns are counted back from it.
    const int end = cursorAt().front();
    for (int column = 6; column >= 0; --column) {
        gui.key(keys::left);
        EXPECT_THAT(cursorAt(), ElementsAre(end - (7 - column) * charWidth)) << column;
    }
    EXPECT_EQ(inkedCells(gui.pixels(), end - 7 * charWidth, 20, 7, white), "#######");
}

} // namespace
} // namespace vandrel
