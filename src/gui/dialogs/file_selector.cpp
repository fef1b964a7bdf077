/*
 * Runs a modal file dialog over the program's current directory. `listDirectory` is the centre: it
 * refills both lists from that directory and clears the clicked entry and the name, and a change
 * of directory or filter ends there. A first click on an entry marks it or fills in the name; a
 * second enters the directory or acts as Ok. The callbacks share one `fileSelectorDef`, which must
 * stay in place while the dialog runs.
 */
#include "gui/dialogs/file_selector.h"

#include "base/core/text.h"
#include "base/io/file_names.h"
#include "gui/core/services.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/button.h"
#include "gui/widgets/input.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/select_list.h"

#include <algorithm>
#include <utility>

namespace vandrel {

namespace {

inputObjDef stretchingInput(const char* label, int labelX, int labelY, inputObjDef line) {
    line.head.resizeFlags = follows::width;
    return labelledInput(label, labelX, labelY, std::move(line));
}

graphObjDef sideButtonHead(int y) {
    return {.y = y, .x = 290, .width = 50, .height = buttonHeight, .resizeFlags = follows::x};
}

struct fileSelectorDef {
    bool accepted = false;
    bool filtered = false;
    std::optional<int> clickedDir; ///< A second click on it enters it.

    // Members are initialised in order of declaration, so `accepted` must stand before `ok`, which
    // is given it, and `ok` before `name`, which takes its callback.
    buttonObjDef ok = okButton(sideButtonHead(18), accepted);
    buttonObjDef cancel = cancelButton(sideButtonHead(50));
    inputObjDef name = stretchingInput("File:", 10, 10, inputLine(10, 30, 250, "", ok.callback));
    inputObjDef place = stretchingInput("Current Dir:", 10, 60, inputLine(10, 80, 250));
    selectObjDef dirs{
        .head = {.y = 140, .x = 10, .width = 160, .height = 150, .resizeFlags = follows::width}};
    promptObjDef dirsPrompt = promptAt(10, 120, "Dir:");
    selectObjDef files{
        .head = {
            .y = 140, .x = 180, .width = 140, .height = 150, .resizeFlags = follows::x | follows::width}};
    promptObjDef filesPrompt{.head = {.y = 120, .x = 180, .resizeFlags = follows::x}, .text = "Files:"};
    inputObjDef filter = stretchingInput("Filter:", 10, 314, inputLine(60, 310, 200));
};

void showSorted(selectObjDef& list, std::vector<std::string> names) {
    list.texts = std::move(names);
    selectSort(list);
    objDraw(list);
}

void listDirectory(fileSelectorDef& selector) {
    dirContentDef content = getDirContent();
    if (content.dirs.empty()) {
        content.dirs = {".", ".."}; // The way out of a directory that cannot be listed.
    }
    // Only the files are filtered; the directories all stay, so the user can still move about.
    if (selector.filtered) {
        std::erase_if(content.files,
                      [&](const std::string& file) { return !filterFile(file, selector.filter.text); });
    }
    showSorted(selector.dirs, std::move(content.dirs));
    showSorted(selector.files, std::move(content.files));
    // The index belongs to the old list and could name some other directory in the new one.
    selector.clickedDir.reset();
    selector.place.setText(currentDir().value_or(""));
    selector.name.setText("");
}

void enterClickedDir(fileSelectorDef& selector) {
    // The filter's callback comes here too: with nothing clicked, it only lists the same directory
    // again under the changed filter.
    if (selector.clickedDir) {
        changeDir(selector.dirs.texts[*selector.clickedDir]);
    }
    listDirectory(selector);
}

void dirClicked(fileSelectorDef& selector) {
    const int index = selector.dirs.selectedIndex();
    // The old index is compared with the new one: clicks on 3, 5 and 5 enter only at the third,
    // and the empty start value equals no index.
    if (std::exchange(selector.clickedDir, index) == index) {
        enterClickedDir(selector);
    }
}

loopAction fileClicked(fileSelectorDef& selector) {
    const std::string& file = selector.files.texts[selector.files.selectedIndex()];
    // A name typed by hand counts as well; then one click on that file is enough.
    if (selector.name.text == file) {
        return selector.ok.callback();
    }
    selector.name.setText(file);
    return loopAction::proceed;
}

std::string runSelector(std::optional<std::string_view> filter) {
    fileSelectorDef selector{.filtered = filter.has_value()};
    selector.place.active = false;
    selector.dirs.callback = [&] { dirClicked(selector); };
    selector.files.callback = [&] { return fileClicked(selector); };
    selector.filter.callback = [&] { enterClickedDir(selector); };

    graphWinDef window;
    addObjects(window, selector.ok, selector.cancel, selector.name, selector.place, selector.dirs,
               selector.dirsPrompt, selector.files, selector.filesPrompt);
    if (filter) {
        // The text must be set before `listDirectory` reads it.
        selector.filter.setText(*filter);
        addObject(window, selector.filter);
    }
    listDirectory(selector);
    runDialog(window, "File", 350, filter ? 340 : 300);
    return selector.accepted ? selector.name.text : "";
}

} // namespace

std::string selectFile() {
    return runSelector(std::nullopt);
}

std::string selectFileFiltered(std::string_view filter) {
    return runSelector(filter);
}

std::optional<std::string> askFile(std::string_view filter) {
    const std::string name = selectFileFiltered(filter);
    return name.empty() ? std::nullopt : std::optional(name);
}

bool filterFile(std::string_view name, std::string_view filter) {
    const std::string file = strToLower(std::string(name));
    const std::string pattern = strToLower(std::string(filter));
    // Stars at both ends are tested first, or "*map*" would be taken for the ending "map*". Its
    // size of 5 gives the 3 characters from index 1, "map". A lone "*" passes every name.
    if (pattern.starts_with('*') && pattern.ends_with('*')) {
        return pattern.size() == 1 || file.find(pattern.substr(1, pattern.size() - 2)) != std::string::npos;
    }
    if (pattern.starts_with('*')) {
        return file.ends_with(pattern.substr(1));
    }
    if (pattern.ends_with('*')) {
        return file.starts_with(pattern.substr(0, pattern.size() - 1));
    }
    // With no star at either end the whole suffix must match, and a star in the middle is an
    // ordinary character.
    return fileSuffix(file) == pattern;
}

} // namespace vandrel
