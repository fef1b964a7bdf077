/*
 * Turns the words of a test into typing and clicks on the newest window, and gives back the words
 * that a dialog shows. A refusal is told from an accepted answer by the number of windows: a
 * warning box adds one, while a dialog that takes its answers adds none. The texts are copied
 * before Ok is pressed, because that closes the window that holds them.
 */
#include "support/toolwindows/dialog_steps.h"

#include "base/core/numbers.h"
#include "gui/graphics/draw.h"
#include "gui/widgets/input.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/menu.h"
#include "gui/widgets/tool_group.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vandrel {

namespace {

template <class Items>
int indexOfLabel(const Items& items, std::string_view label) {
    // The first match wins, and a missing label throws, so a misspelt one cannot lead to a click
    // on another item.
    for (int index = 0; index < countOf(items); ++index) {
        if (items[index].label == label) {
            return index;
        }
    }
    throw std::out_of_range("no item \"" + std::string(label) + "\"");
}

pointDef middleOf(const graphObjDef& box) {
    return {box.x + box.width / 2, box.y + box.height / 2};
}

} // namespace

void answerDialog(guiDriver& gui, std::initializer_list<std::string_view> answers) {
    int index = 0;
    for (const std::string_view answer : answers) {
        // Answers go to the fields in order. Fields beyond the last answer keep what they held.
        gui.fillInput(index++, answer);
    }
    gui.clickButton("Ok");
}

std::string answerRefusable(guiDriver& gui, std::initializer_list<std::string_view> answers,
                            std::initializer_list<std::string_view> accepted) {
    const int open = gui.windowCount();
    answerDialog(gui, answers);
    // With two windows open, a refusal makes three, and anything up to two means the answers were
    // taken.
    if (gui.windowCount() <= open) {
        return {};
    }
    std::string words = gui.nth<textObjDef>().text;
    gui.clickButton("Ok");
    answerDialog(gui, accepted);
    return words;
}

std::string refusalOf(guiDriver& gui, std::initializer_list<std::string_view> answers,
                      std::string_view title) {
    const int open = gui.windowCount();
    answerDialog(gui, answers);
    if (gui.windowCount() != open + 1) {
        ADD_FAILURE() << "the answers were taken";
        return {};
    }
    std::string words = readWarning(gui, title);
    // Fails as well when the box had another title, since readWarning then leaves it open.
    EXPECT_EQ(gui.windowCount(), open) << "the dialog did not stay open";
    return words;
}

std::string tooLargeRefusal(std::string_view typed, std::string_view what, std::string_view range) {
    return fmt::format("\"{}\" is too large a number.\n{} must be a number {}.", typed, what, range);
}

std::string numberRefusal(std::string_view typed, std::string_view accepts) {
    // For "abc" the first line reads "abc" is not accepted. An empty answer gets a sentence of its
    // own, as there is nothing to quote.
    const std::string refused =
        typed.empty() ? "The field is empty." : "\"" + std::string(typed) + "\" is not accepted.";
    return refused + "\n" + std::string(accepts);
}

void fillEveryInput(guiDriver& gui, std::string_view text, bool withReturn) {
    // The count is read anew on each pass, because a RETURN may change which fields the newest
    // window has. Inactive fields are skipped but still take up an index.
    for (int index = 0; index < countOf(gui.all<inputObjDef>()); ++index) {
        if (gui.nth<inputObjDef>(index).active) {
            gui.fillInput(index, std::string(text) + (withReturn ? "\r" : ""));
        }
    }
}

void clickTool(guiDriver& gui, int index) {
    gui.click(middleOf(toolGrpLayout(gui.nth<toolGrpObjDef>()).at(index)));
}

void clickTool(guiDriver& gui, std::string_view label) {
    clickTool(gui, indexOfLabel(gui.nth<toolGrpObjDef>().tools, label));
}

void chooseMenuItem(guiDriver& gui, std::string_view menuLabel, std::string_view itemLabel) {
    const auto& menu = gui.labelled<menuObjDef>(menuLabel);
    const graphObjDef list = menuListPos(menu);
    // One drag from the arrow to the middle of the item's line opens the menu and chooses. The
    // item is looked up before the drag starts, so an unknown label throws with no button pressed.
    gui.drag(middleOf(menuArrowPos(menu)),
             {list.x + 5, list.y + indexOfLabel(menu.items, itemLabel) * lineHeight + lineHeight / 2 + 3});
}

std::string inputText(const guiDriver& gui, int index) {
    return gui.nth<inputObjDef>(index).text;
}

int countPixels(const guiDriver& gui, rgbValue color) {
    return static_cast<int>(std::ranges::count(gui.pixels().pixels, color));
}

std::string readWarning(guiDriver& gui, std::string_view title) {
    if (gui.title() != title) {
        return {};
    }
    std::string words = gui.nth<textObjDef>().text;
    gui.clickButton("Ok");
    return words;
}

} // namespace vandrel
