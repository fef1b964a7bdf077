/*
 * Builds each modal dialog from local widget objects, runs it, and reads the outcome from those
 * same objects afterwards. Callbacks capture the locals by reference, so everything they touch
 * must stay in place until `runDialog` returns. A callback that gives `loopAction::stop` ends the
 * dialog; `proceed` keeps it open, which is how refused input stays on screen for another try. The
 * warning functions all end in `displayWarningMsg`, and the checks that return a bool warn only
 * when there is a reason to show.
 */
#include "gui/dialogs/standard_dialogs.h"

#include "base/core/limits.h"
#include "base/core/numbers.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/button.h"
#include "gui/widgets/input.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/paint.h"
#include "gui/widgets/select_list.h"

namespace vandrel {

namespace {

constexpr int askWindowWidth = 300;

buttonObjDef askOkButton(int y) {
    return closeButton({.y = y, .x = 125, .width = 50, .height = buttonHeight}, "Ok");
}

/// Buttons of equal gaps, each of which ends the dialog with its number in `answer`. Gives the window's
/// width.
int spreadButtons(std::vector<buttonObjDef>& buttons, int& answer) {
    // Widths are settled first, because the gap depends on their sum. Three buttons of 70 give a
    // total of 210, a window of 310 and a gap of 100 / 4 = 25, so they start at 25, 120 and 215.
    int total = 0;
    for (buttonObjDef& button : buttons) {
        button.head.width = std::max(textWidth(button.label) + 10, 70);
        total += button.head.width;
    }
    const int windowWidth = std::max(total + 40, 310);
    const int gap = (windowWidth - total) / (countOf(buttons) + 1);
    int x = gap;
    for (int index = 0; index < countOf(buttons); ++index) {
        buttonObjDef& button = buttons[index];
        button.head.x = x;
        button.head.resizeFlags = follows::width | follows::y | (index > 0 ? follows::x : follows::nothing);
        // `index` is copied for each button, while `answer` is a reference to the caller's
        // variable, which must outlive the buttons.
        button.callback = [&answer, index] {
            answer = index + 1;
            return loopAction::stop;
        };
        x += button.head.width + gap;
    }
    return windowWidth;
}

graphObjDef listButtonHead(std::string_view label, int x, int windowHeight) {
    return {.y = windowHeight - 30,
            .x = x,
            .width = std::min(textWidth(label) + 20, 70),
            .height = buttonHeight,
            .resizeFlags = follows::x | follows::y};
}

} // namespace

std::string askString(const std::string& title, const std::string& prompt, std::string_view defaultText,
                      const std::function<bool(const std::string&)>& acceptable) {
    buttonObjDef ok = askOkButton(70);
    promptObjDef question = promptAt(10, 10, prompt);
    inputObjDef line = inputLine(10, 30, askWindowWidth - 20, defaultText);
    line.head.resizeFlags = follows::width;
    // Reads the text at the moment of the call. An empty `acceptable` is tested first, since
    // calling an empty std::function throws.
    line.callback = [&line, &acceptable] {
        return !acceptable || acceptable(line.text) ? loopAction::stop : loopAction::proceed;
    };
    // Ok shares the line's callback, so neither way of finishing can pass by the acceptance test.
    ok.callback = line.callback;
    line.cursor = countOf(line.text);

    graphWinDef window;
    // Keys that reach the window are handed to the line. Only a stop from its callback ends the
    // loop; any other key counts as consumed.
    window.keyHandler = [&line](keyCode key) {
        const loopAction action = objEvent(line, {.type = eventType::key, .key = key});
        return action == loopAction::stop ? keyResult::stopLoop : keyResult::consumed;
    };
    addObjects(window, ok, question, line);
    runDialog(window, title, std::max({textWidth(line.text) + 20, textWidth(prompt) + 20, askWindowWidth}),
              100);
    return line.text;
}

bool askMultipleStrings(const std::string& title, std::span<multiStringDef> entries,
                        const std::function<bool(std::span<const multiStringDef>)>& acceptable) {
    constexpr int rowHeight = 30;
    constexpr int narrowestField = 80;
    // All fields share one left edge, set by the widest label. A widest label of 100 puts the
    // fields at 120, in a window of 300, each 180 wide; one of 250 puts them at 270 and widens the
    // window to 350, which leaves the minimum of 80.
    int fieldX = 20;
    for (const multiStringDef& entry : entries) {
        fieldX = std::max(fieldX, textWidth(entry.label) + 20);
    }
    const int width = std::max(askWindowWidth, fieldX + narrowestField);

    std::vector<inputObjDef> lines;
    bool accepted = false;
    // The edited texts are stored before the test, because `acceptable` judges `entries` and not
    // the input lines. Refused values therefore stay in `entries` too.
    const auto finish = [&] {
        for (int index = 0; index < countOf(lines); ++index) {
            entries[index].value = lines[index].text;
        }
        accepted = !acceptable || acceptable(entries);
        return accepted ? loopAction::stop : loopAction::proceed;
    };
    for (const multiStringDef& entry : entries) {
        // `lines` grows by one in each round, so its size is the number of the row being made:
        // tops of 0, 30, 60.
        const int top = rowHeight * countOf(lines);
        lines.push_back(labelledInput(entry.label, 10, top + 10,
                                      inputLine(fieldX, top + 7, width - fieldX, entry.value, finish)));
    }
    buttonObjDef ok = askOkButton(rowHeight * countOf(lines) + 17);
    ok.callback = finish;

    graphWinDef window;
    addObject(window, ok);
    // The lines join the window only once the vector is complete, since a further push_back could
    // move them in memory.
    addEach(window, lines);
    runDialog(window, title, width, ok.head.y + 40);
    // A dialog that ends without `finish` has not stored the latest edits, so they are copied here
    // as well.
    for (int index = 0; index < countOf(lines); ++index) {
        entries[index].value = lines[index].text;
    }
    return accepted;
}

void warnFileFailed(const std::string& title, const std::string& message, const std::string& path,
                    const fileReasonDef& why) {
    constexpr std::string_view pathSlot = "{}";
    std::string told = message;
    // Only the first slot is filled, and the inserted path is not searched again. "Cannot read {}
    // now" with a.txt becomes "Cannot read a.txt now".
    if (const std::size_t slot = told.find(pathSlot); slot != std::string::npos) {
        told.replace(slot, pathSlot.size(), path);
    } else {
        told += "\n" + path;
    }
    displayWarningMsg(title, withReason(told, why));
}

void warnLoadingFailed(const std::string& title, const std::string& path, const fileReasonDef& why) {
    warnFileFailed(title, "Loading failed :", path, why);
}

void warnSavingFailed(const std::string& title, const std::string& path, const fileReasonDef& why) {
    warnFileFailed(title, "Saving failed :", path, why);
}

int displayWarningMsg(const std::string& title, const std::string& message, const std::string& button1,
                      const std::string& button2, const std::string& button3) {
    std::vector<buttonObjDef> buttons;
    // Stops at the first empty label rather than skipping it, so that a button's number always
    // equals its parameter's position. With labels "A", "" and "C" only "A" is shown.
    for (const std::string& label : {button1, button2, button3}) {
        if (label.empty()) {
            break;
        }
        buttons.push_back({.head = {.height = buttonHeight}, .label = label});
    }
    // Remains -1 when the dialog ends without a button being pressed.
    int answer = -1;
    if (buttons.empty()) {
        return answer;
    }
    const int width = spreadButtons(buttons, answer);
    textObjDef text{.head = {.y = 10, .x = 10, .width = width - 20, .resizeFlags = follows::size},
                    .text = message};
    // The text needs its width before its lines can be counted, and the buttons go below it. Two
    // lines give 2 * 15 + 20 = 50 for the buttons and a window height of 80.
    const int buttonY = textNbLines(text) * lineHeight + 20;

    graphWinDef window;
    for (buttonObjDef& button : buttons) {
        button.head.y = buttonY;
        addObject(window, button);
    }
    addObject(window, text);
    runDialog(window, title, width, buttonY + 30);
    return answer;
}

void warnRefused(const std::string& title, std::string_view refused, std::string_view why) {
    std::string message(refused);
    if (!why.empty()) {
        message += '\n';
        message += why;
    }
    displayWarningMsg(title, message);
}

bool numberAccepted(const std::string& title, std::string_view text, const numberRuleDef& rule, bool whole) {
    // An empty reason means that the text keeps the rule, so one string serves as both verdict and
    // message.
    const std::string why = ruleRefusal(text, rule, whole);
    if (!why.empty()) {
        warnRefused(title, why);
    }
    return why.empty();
}

bool imageSizeAccepted(const std::string& title, std::int64_t width, std::int64_t height) {
    const std::string why = imageSizeRefusal(width, height);
    if (!why.empty()) {
        warnRefused(title, "No picture of this size is made.", why);
    }
    return why.empty();
}

std::optional<int> selectWinOpen(const std::string& title, const std::string& acceptLabel,
                                 const std::string& cancelLabel, std::vector<std::string> texts) {
    const bool hasButtons = !acceptLabel.empty() || !cancelLabel.empty();
    // Ten entries with a button give 150 + 70 = 220; fifty would give 820 and are held to 600.
    const int height = std::clamp(lineHeight * countOf(texts) + (hasButtons ? 70 : 40), 100, 600);
    bool accepted = false;
    buttonObjDef accept = okButton(listButtonHead(acceptLabel, 20, height), accepted);
    accept.label = acceptLabel;
    // Without an accept button, cancel takes its place at 20. Otherwise it stands 10 to the right
    // of it: an accept width of 60 puts cancel at 90.
    const int cancelX = acceptLabel.empty() ? 20 : accept.head.width + 30;
    buttonObjDef cancel = closeButton(listButtonHead(cancelLabel, cancelX, height), cancelLabel);

    int width = cancelLabel.empty() ? cancelX : cancelX + cancel.head.width + 20;
    for (const std::string& text : texts) {
        width = std::max(width, textWidth(text) + 60);
    }
    width = std::clamp(std::max(width, titledWidth(title)), 100, 400);

    // `texts` is moved from here, so the widths had to be measured before, and later code must use
    // `list.texts`.
    selectObjDef list{
        .head = {.y = 10, .x = 10, .width = width - 20, .height = height - 50, .resizeFlags = follows::size},
        .texts = std::move(texts)};
    int lastClicked = -1;
    // The exchange stores the new selection and yields the one before. Clicking entry 3 turns -1
    // into 3 and proceeds; clicking 3 again runs the accept callback, however much later, while
    // clicking 5 starts afresh. This works even where the accept button is not shown, because its
    // object still exists.
    list.callback = [&] {
        const bool again = std::exchange(lastClicked, list.selectedIndex()) == list.selectedIndex();
        return again ? accept.callback() : loopAction::proceed;
    };

    graphWinDef window;
    for (buttonObjDef* button : {&accept, &cancel}) {
        if (!button->label.empty()) {
            addObject(window, *button);
        }
    }
    addObject(window, list);
    runDialog(window, title, width, height);
    // An empty list has no entry to return, even when it was accepted.
    return accepted && !list.texts.empty() ? std::optional(list.selectedIndex()) : std::nullopt;
}

} // namespace vandrel
