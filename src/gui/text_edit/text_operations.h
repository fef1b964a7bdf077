#pragma once

// What an owner can do with a text object. Each operation shows its result, unless it says otherwise.

#include "base/core/text.h"
#include "gui/text_edit/text_view.h"

#include <string_view>

namespace vandrel {

[[nodiscard]] textEditDef makeTextEdit(const graphObjDef& head, std::string_view text);

/// Replaces the text and goes to its start.
void textEditSetContent(textEditDef& edit, std::string_view text);

/// Empty without a selection, and valid until the text changes.
[[nodiscard]] std::string_view textEditGetSelected(const textEditDef& edit);

void textEditDelSelected(textEditDef& edit);

/// Inserts at the cursor. With `select` the new text is selected and the cursor follows it.
void textEditAdd(textEditDef& edit, std::string_view text, bool select);

/// Replaces a range of text positions, drops the selection and puts the cursor at the range's start. Draws
/// nothing.
void textEditSplice(textEditDef& edit, int start, int end, std::string_view text);

enum class findMode { fromCursor, fromStart, inSelection, inSelectionFromCursor };

/// Searches by `searchString` and moves the cursor behind the match, which becomes the selection unless the
/// search was confined to one. Draws nothing.
std::optional<searchResultDef> textEditFind(textEditDef& edit, std::string_view pattern, findMode mode);

/// Replaces a match of `textEditFind` and treats the new text as that did the match. Draws nothing.
void textEditReplace(textEditDef& edit, searchResultDef match, std::string_view text, findMode mode);

/// Does nothing for line 0 or a line that does not exist.
void textEditGoto(textEditDef& edit, int column, int line);

/// Adds `blanks`, or takes up to -`blanks` away, after each newline in or directly before the selection.
void textEditIndent(textEditDef& edit, int blanks);

/// Keeps the old file under the suffix ".bak". False leaves it in place.
[[nodiscard]] bool textEditSave(textEditDef& edit, const std::string& path);

/// Drops carriage returns and turns each tab into four blanks. False leaves the text as it was.
[[nodiscard]] bool textEditLoad(textEditDef& edit, const std::string& path);

constexpr int tabBlanks = 4;

} // namespace vandrel
