/*
 * Carries out the New, Load, Save, Save As and incremental save commands on a document. The
 * document's file name links them: while it is empty, both plain saves turn into Save As, and it
 * changes only on New or after a file has been read or written successfully. New and Load also end
 * the open tool and go back to selecting objects.
 */
#include "modeler/menus/document_commands.h"

#include "base/io/file_names.h"
#include "base/io/operation_log.h"
#include "document/files/document_file.h"
#include "gui/dialogs/file_selector.h"
#include "gui/dialogs/standard_dialogs.h"
#include "modeler/main_window/modeler.h"
#include "modeler/toolboxes/open_tool.h"

namespace vandrel {
namespace {

std::optional<std::string> askDocumentPath() {
    const std::optional<std::string> name = askFile("*.3de");
    // Made absolute so that later saves reach the same file even if the working directory changes.
    return name ? std::optional(absolutePath(*name)) : std::nullopt;
}

/// Only a file that was written becomes the document's own.
bool saveTo(edit3dDef& document, const std::string& path, std::string_view logWords) {
    // Starts as false, so the document takes the new name only if the write has run and reported
    // success.
    bool saved = false;
    fileReasonDef why;
    edit3dWithToolsUndone(document, [&] { saved = save3dEdit(document, path, &why); });
    if (!saved) {
        warnSavingFailed("Save", path, why);
        return false;
    }
    document.fileName = path;
    addModelerLogFile("{} to file : {}", logWords, path);
    return true;
}

void saveAndTell(edit3dDef& document, const std::string& path, std::string_view logWords) {
    // A document without a name ignores `path`, so the name that the incremental save works out
    // from an empty string is never used.
    if (document.fileName.empty()) {
        saveAs3dCallback(document);
    } else if (saveTo(document, path, logWords)) {
        modeler3dEdit("saved to :\n" + path);
    }
}

} // namespace

void new3dCallback(edit3dDef& document) {
    addModelerLogFile("new");
    // Comes before the clearing, so the tool ends while the document still holds its objects.
    endOpenTool(document);
    edit3dClear(document);
    document.fileName.clear();
    document.action = actionCode::objectSelect;
}

void load3dCallback(edit3dDef& document) {
    const std::optional<std::string> path = askDocumentPath();
    if (!path) {
        return;
    }
    if (fileReasonDef why; !load3dEdit(document, *path, &why)) {
        warnLoadingFailed("Load", *path, why);
        return;
    }
    // Only now, so that a failed load also leaves the work in the open tool.
    endOpenTool(document);
    // The selection made before the load must not carry over to the new contents.
    document.selection.clear();
    document.fileName = *path;
    document.action = actionCode::objectSelect;
    addModelerLogFile("load file : {}", *path);
}

void save3dCallback(edit3dDef& document) {
    saveAndTell(document, document.fileName, "save");
}

void saveAs3dCallback(edit3dDef& document) {
    if (const std::optional<std::string> path = askDocumentPath()) {
        saveTo(document, *path, "save");
    }
}

void saveIncremental3dCallback(edit3dDef& document) {
    saveAndTell(document, nextIncrementalName(document.fileName), "save incremental");
}

// Counts up a two-digit number at the end of the name, or adds 00: "a.3de" gives "a00.3de", and
// "a07.3de" gives "a08.3de". Past 99 it simply grows: "a99" gives "a100", whose ending "00" then
// leads to "a101".
std::string nextIncrementalName(const std::string& path) {
    std::string base = fileWithoutSuffix(path);
    // The minimum keeps the subtraction from wrapping around when the name has fewer than two
    // characters.
    const std::string ending = base.substr(base.size() - std::min<std::size_t>(base.size(), 2));
    const bool startsWithDigit = !ending.empty() && ending[0] >= '0' && ending[0] <= '9';
    // "1/" of ".../1/.3de" is no number: the folder must stay.
    int number = startsWithDigit && !ending.ends_with('/') ? typedInt(ending) : 0;
    // "00" is tested by itself, since its value of 0 would otherwise look like no number at all.
    if (number != 0 || ending == "00") {
        base.resize(base.size() - ending.size());
        ++number;
    } else if (base.ends_with('0')) {
        // A single 0 is replaced rather than extended, so "a0" gives "a00" and not "a000".
        base.pop_back();
    }
    return fmt::format("{}{:02}.3de", base, number);
}

} // namespace vandrel
