/*
 * Edits, searches, loads and saves the text of a text object. Insertions, deletions and
 * replacements go through `textEditSplice`, which cuts the lines anew and drops the selection, so
 * callers work out positions beforehand and select afterwards. Ranges are kept as byte positions
 * across a change, because places lose their meaning with the old layout. Indenting rewrites the
 * whole text instead and leaves the selection to `textEditUpdate`.
 */
#include "gui/text_edit/text_operations.h"

#include "base/core/numbers.h"
#include "base/io/file_names.h"
#include "base/io/files.h"

#include <filesystem>

namespace vandrel {

namespace {

bool confinedToSelection(findMode mode) {
    return mode == findMode::inSelection || mode == findMode::inSelectionFromCursor;
}

searchResultDef selectedRange(const textEditDef& edit) {
    if (!edit.selection) {
        return {};
    }
    return {edit.layout.positionOf(edit.selection->start), edit.layout.positionOf(edit.selection->end)};
}

void selectRange(textEditDef& edit, searchResultDef range) {
    edit.selection.reset();
    // An empty range leaves nothing selected, as after a replacement by an empty text.
    if (range.start < range.end) {
        edit.selection = {edit.layout.placeOf(range.start), edit.layout.placeOf(range.end)};
    }
}

void textEditMoveToPtr(textEditDef& edit, int position) {
    edit.cursor = edit.layout.placeOf(position);
    // Leaves one line of context above the cursor where the text allows it.
    textEditScrollTo(edit, edit.cursor.line - 1);
}

std::string indented(std::string_view text, searchResultDef range, int blanks) {
    std::string result;
    int removable = 0;
    for (int position = 0; position < countOf(text); ++position) {
        // `removable` counts the blanks that may still go at the start of a line. The first
        // character kept sets it to zero, so blanks further on stay: with `blanks` at -2, three
        // leading blanks become one.
        if (text[position] == ' ' && removable > 0) {
            --removable;
            continue;
        }
        result += text[position];
        removable = 0;
        // The newline just before the range counts too, so a selection that begins at the start of
        // a line shifts that line as well.
        if (text[position] == '\n' && position >= range.start - 1 && position < range.end) {
            result.append(std::max(blanks, 0), ' ');
            removable = -blanks;
        }
    }
    return result;
}

bool backUp(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string backup = fileWithoutSuffix(path) + ".bak";
    std::error_code error;
    // Having nothing to copy counts as success: either `path` is itself the backup name, or there
    // is no old file.
    return backup == path || !fs::exists(path, error) ||
           fs::copy_file(path, backup, fs::copy_options::overwrite_existing, error);
}

} // namespace

textEditDef makeTextEdit(const graphObjDef& head, std::string_view text) {
    textEditDef edit{.head = head, .text = std::string(text)};
    textEditUpdate(edit);
    return edit;
}

void textEditSetContent(textEditDef& edit, std::string_view text) {
    textEditSplice(edit, 0, countOf(edit.text), text);
    // Must follow the splice, which sets the flag.
    edit.modified = false;
    edit.firstLine = 0;
    textEditDraw(edit);
}

std::string_view textEditGetSelected(const textEditDef& edit) {
    const auto [start, end] = selectedRange(edit);
    return std::string_view(edit.text).substr(start, end - start);
}

void textEditSplice(textEditDef& edit, int start, int end, std::string_view text) {
    edit.text.replace(start, end - start, text);
    edit.modified = true;
    edit.selection.reset();
    textEditUpdate(edit);
    edit.cursor = edit.layout.placeOf(start);
}

void textEditDelSelected(textEditDef& edit) {
    if (edit.selection) {
        const auto [start, end] = selectedRange(edit);
        textEditSplice(edit, start, end, "");
        textEditDraw(edit);
    }
}

void textEditAdd(textEditDef& edit, std::string_view text, bool select) {
    // Past this check the text has at least one byte, so `selectRange` does set the selection that
    // is read below.
    if (text.empty()) {
        return;
    }
    const int start = edit.layout.positionOf(edit.cursor);
    textEditSplice(edit, start, start, text);
    if (select) {
        selectRange(edit, {start, start + countOf(text)});
        edit.cursor = edit.selection->end;
    }
    textEditDraw(edit);
}

std::optional<searchResultDef> textEditFind(textEditDef& edit, std::string_view pattern, findMode mode) {
    const bool confined = confinedToSelection(mode);
    const searchResultDef selected = selectedRange(edit);
    const int from = mode == findMode::fromStart     ? 0
                     : mode == findMode::inSelection ? selected.start
                                                     : edit.layout.positionOf(edit.cursor);
    // The search sees the text from `from` on, so its result is shifted back by `from`. With a
    // selection from 10 to 20 and the search starting at a cursor at 14, a hit at 3 to 8 means 17
    // to 22, which ends past the selection and is refused.
    const std::optional<searchResultDef> found =
        searchString(std::string_view(edit.text).substr(from), pattern);
    if (!found || (confined && (!edit.selection || from + found->end > selected.end))) {
        return std::nullopt;
    }
    const searchResultDef match{from + found->start, from + found->end};
    if (!confined) {
        selectRange(edit, match);
    }
    textEditMoveToPtr(edit, match.end);
    return match;
}

void textEditReplace(textEditDef& edit, searchResultDef match, std::string_view text, findMode mode) {
    const searchResultDef replacement{match.start, match.start + countOf(text)};
    searchResultDef confines = selectedRange(edit);
    // The selection grows or shrinks with the text inside it: 10 to 30 becomes 10 to 32 when 3
    // bytes give way to 5. This has to be worked out before the splice, which drops the selection.
    confines.end += edit.selection ? replacement.end - match.end : 0;
    textEditSplice(edit, match.start, match.end, text);
    selectRange(edit, confinedToSelection(mode) ? confines : replacement);
    textEditMoveToPtr(edit, replacement.end);
}

void textEditGoto(textEditDef& edit, int column, int line) {
    if (line >= 1 && line < edit.layout.nbLine()) {
        const auto newlines = static_cast<int>(std::ranges::count(edit.text, '\n'));
        edit.cursor = textEditPlaceAtColumn(edit, std::min(line, newlines), column);
        edit.firstLine = line - 1;
        textEditDraw(edit);
        edit.updateFunc();
    }
}

void textEditIndent(textEditDef& edit, int blanks) {
    if (!edit.selection) {
        return;
    }
    std::string result = indented(edit.text, selectedRange(edit), blanks);
    // When no blank was added or taken, the object is neither marked as modified nor drawn.
    if (result != edit.text) {
        textPlaceDef& end = edit.selection->end;
        end = edit.cursor = edit.layout.clamped({end.line, end.column + blanks});
        edit.text = std::move(result);
        edit.modified = true;
        textEditUpdate(edit);
        textEditDraw(edit);
    }
}

bool textEditSave(textEditDef& edit, const std::string& path) {
    outputFile file(path);
    file.write(edit.text);
    // Stops at the first failure: the old file is copied only once the new content is finished,
    // and the commit comes last.
    if (!file.finish() || !backUp(path) || !file.commit()) {
        return false;
    }
    edit.modified = false;
    return true;
}

bool textEditLoad(textEditDef& edit, const std::string& path) {
    const std::optional<fileBytes> bytes = loadFile(path);
    if (!bytes) {
        return false;
    }
    std::string text;
    for (const std::uint8_t byte : *bytes) {
        if (byte == '\t') {
            text.append(tabBlanks, ' ');
        } else if (byte != '\r') {
            text += static_cast<char>(byte);
        }
    }
    textEditSetContent(edit, text);
    return true;
}

} // namespace vandrel
