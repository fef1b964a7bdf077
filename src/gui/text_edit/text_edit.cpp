/*
 * Turns the events of a text field into cursor moves, selections, scrolling and changes of the
 * text. textEditEvent sends each event to the scroll bar, the drag, the cursor or the keyboard.
 * The cursor is a place in the wrapped layout, while the text is changed by byte positions, so
 * edits convert from one to the other and back. An active field tries a key as a move first and as
 * an edit second, then redraws and calls its owner.
 */
#include "gui/text_edit/text_edit.h"

#include "base/core/numbers.h"
#include "gui/core/services.h"
#include "gui/graphics/draw.h"
#include "platform/utf8.h"

namespace vandrel {

namespace {

// No key of the desktop gives these two; an owner may send them.
constexpr keyCode markKey = 0xFF0A;
constexpr keyCode centreKey = 0xFF24;

int cursorPosition(const textEditDef& edit) {
    return edit.layout.positionOf(edit.cursor);
}

/// The cursor keeps its column on the screen.
void moveLines(textEditDef& edit, int count) {
    // Clamping keeps the cursor within the text when the count goes past its first or last line.
    const int line = edit.layout.clamped({edit.cursor.line + count, 0}).line;
    edit.cursor = textEditPlaceAtColumn(edit, line, textEditColumnOf(edit, edit.cursor));
}

/// Scrolls by `step` lines toward a cursor that has left the view.
void followCursor(textEditDef& edit, int step) {
    if (edit.cursor.line < edit.firstLine) {
        textEditScrollTo(edit, edit.firstLine - step);
    } else if (edit.cursor.line >= edit.firstLine + textEditVisibleLines(edit)) {
        textEditScrollTo(edit, edit.firstLine + step);
    }
}

void followCursor(textEditDef& edit) {
    followCursor(edit, std::max(2 * textEditVisibleLines(edit) / 3, 1));
}

/// A step over one character, which may span several columns; `step` moves one column. Going on to the next
/// line of a wrapped paragraph is a step of its own, as before.
textPlaceDef stepOver(const textEditDef& edit, textPlaceDef (textLayoutDef::*step)(textPlaceDef) const,
                      int bytes) {
    const int from = cursorPosition(edit);
    const auto moved = [&](textPlaceDef place) { return std::abs(edit.layout.positionOf(place) - from); };
    textPlaceDef place = (edit.layout.*step)(edit.cursor);
    // Goes on until the whole character is passed: with `bytes` at 3 and steps of one byte, it
    // continues at 1 and 2 and stops at 3. A first step that leaves the position as it was has
    // only changed lines and ends there.
    while (moved(place) != 0 && moved(place) < bytes) {
        const textPlaceDef next = (edit.layout.*step)(place);
        // At an end of the text a step leads nowhere, and the loop would not finish.
        if (next == place) {
            break;
        }
        place = next;
    }
    return place;
}

/// False for a key that is no move.
bool moveByKey(textEditDef& edit, keyCode key) {
    const textLayoutDef& layout = edit.layout;
    const int page = textEditVisibleLines(edit);
    switch (key) {
    case keys::left:
        edit.cursor = stepOver(edit, &textLayoutDef::before, lengthBefore(edit.text, cursorPosition(edit)));
        return true;
    case keys::right:
        edit.cursor = stepOver(edit, &textLayoutDef::after, lengthAfter(edit.text, cursorPosition(edit)));
        return true;
    case keys::up:
    case keys::down:
        moveLines(edit, key == keys::up ? -1 : 1);
        followCursor(edit);
        return true;
    case keys::pageUp:
        // Cursor and view move by the same count, one less than a page, so a line of the old view
        // stays in sight: 19 lines for a page of 20.
        moveLines(edit, 1 - page);
        textEditScrollTo(edit, edit.firstLine + 1 - page);
        return true;
    case keys::pageDown:
        moveLines(edit, page - 1);
        // Here the view moves only if the cursor has left it, and then by a whole page.
        followCursor(edit, page);
        return true;
    case keys::home:
        edit.cursor = layout.paragraphStart(edit.cursor);
        return true;
    case keys::end:
        edit.cursor = layout.paragraphEnd(edit.cursor);
        return true;
    case centreKey:
        textEditScrollTo(edit, edit.cursor.line - page / 2);
        return true;
    default:
        return false;
    }
}

void typeText(textEditDef& edit, std::string_view text) {
    // Taken before the splice, because a line and column may mean another place once the text has
    // changed, while the byte position still holds.
    const int position = cursorPosition(edit);
    textEditSplice(edit, position, position, text);
    edit.cursor = edit.layout.placeOf(position + countOf(text));
    followCursor(edit);
}

/// Drops the selection, and removes the range unless it leaves the text.
void eraseRange(textEditDef& edit, int start, int end) {
    edit.selection.reset();
    // Callers rely on this test at the ends of the text: backspace at position 0 asks for -1 to 0,
    // and delete at the end asks for one byte too many. Neither removes anything.
    if (start >= 0 && end <= countOf(edit.text)) {
        textEditSplice(edit, start, end, "");
    }
}

/// The rest of the paragraph, or else its newline.
void textEditDelLine(textEditDef& edit) {
    const int position = cursorPosition(edit);
    const int end = edit.layout.positionOf(edit.layout.paragraphEnd(edit.cursor));
    // With the cursor after the "a" of "ab\ncd", the first call removes "b". The second finds the
    // paragraph's end at the cursor and removes the newline, leaving "acd".
    eraseRange(edit, position, std::max(end, position + 1));
}

/// A tab reaches to the start of the next word in the line above.
int tabWidth(const textEditDef& edit) {
    if (edit.cursor.line == 0) {
        return tabBlanks;
    }
    const displayLineDef& line = edit.layout.lines[edit.cursor.line - 1];
    const std::string_view above = std::string_view(edit.text).substr(line.start, line.length);
    const int column = textEditColumnOf(edit, edit.cursor);
    // Skips the rest of the word above the cursor, then the blanks after it. Below "int  value" at
    // column 1, the blank is found at 3 and the word at 5, which makes the tab 4 wide. With no
    // further word the search yields npos and the default width applies.
    const std::size_t word = above.find_first_not_of(' ', above.find(' ', bytesOfChars(above, column)));
    return word == std::string_view::npos ? tabBlanks : countChars(above.substr(0, word)) - column;
}

// The first press selects the character after the cursor. A later one drops the selection if the
// cursor is at either end of it, and otherwise moves an end to the cursor: with 3 to 4 selected, a
// cursor at 9 gives 3 to 9, and one at 1 gives 1 to 4.
void markSelection(textEditDef& edit) {
    if (!edit.selection) {
        edit.selection = {
            edit.cursor, stepOver(edit, &textLayoutDef::after, lengthAfter(edit.text, cursorPosition(edit)))};
        edit.cursor = edit.selection->end;
    } else if (edit.cursor == edit.selection->end || edit.cursor == edit.selection->start) {
        edit.selection.reset();
    } else {
        (edit.cursor < edit.selection->start ? edit.selection->start : edit.selection->end) = edit.cursor;
    }
    // At the end of the text there is no character to select, and an empty selection isn't kept.
    if (edit.selection && edit.selection->start == edit.selection->end) {
        edit.selection.reset();
    }
}

/// Tells whether the key is one for `charFunc` too.
bool editByKey(textEditDef& edit, keyCode key) {
    const int position = cursorPosition(edit);
    switch (key) {
    case keys::del:
        eraseRange(edit, position, position + std::max(lengthAfter(edit.text, position), 1));
        return false;
    case keys::controlK:
        textEditDelLine(edit);
        return false;
    case markKey:
        markSelection(edit);
        return false;
    case keys::copy:
        setClipboard(textEditGetSelected(edit));
        return false;
    case keys::cut:
        // Copied first, as the deletion takes the text away.
        setClipboard(textEditGetSelected(edit));
        textEditDelSelected(edit);
        return false;
    case keys::paste:
        textEditAdd(edit, getClipboard().value_or(""), true);
        return false;
    case keys::enter:
        typeText(edit, "\n");
        return true;
    case keys::tab:
        typeText(edit, std::string(tabWidth(edit), ' '));
        return true;
    case keys::backspace:
        eraseRange(edit, position - std::max(lengthBefore(edit.text, position), 1), position);
        return true;
    default:
        if (isTextKey(key)) {
            typeText(edit, std::string(1, static_cast<char>(key)));
        }
        // Typed characters are used up here; keys unknown to the field go on to the owner.
        return !isTextKey(key);
    }
}

void handleKey(textEditDef& edit, keyCode key) {
    // Until the field is active its text can't be changed by keys, and the owner gets them all.
    if (edit.state != textEditState::active) {
        edit.charFunc(key);
        return;
    }
    // The order matters: a key that moved the cursor must not reach editByKey, nor the owner's
    // charFunc.
    const bool forOwner = !moveByKey(edit, key) && editByKey(edit, key);
    textEditDraw(edit);
    if (forOwner) {
        edit.charFunc(key);
    }
    edit.updateFunc();
}

textPlaceDef placeAt(const textEditDef& edit, const eventDef& event) {
    const graphObjDef area = textEditArea(edit);
    // A click below the last line counts as one on that line.
    const int line = edit.layout.clamped({edit.firstLine + (event.y - area.y) / lineHeight, 0}).line;
    return textEditPlaceAtColumn(edit, line, (event.x - area.x) / charWidth);
}

void beginDrag(textEditDef& edit, const eventDef& press) {
    // Only the anchor is set here; the cursor follows on release.
    edit.dragAnchor = placeAt(edit, press);
    edit.selection.reset();
    textEditDraw(edit);
}

void continueDrag(textEditDef& edit, const eventDef& move) {
    const graphObjDef area = textEditArea(edit);
    // The text may have become shorter since the press, so the anchor is fitted to it again.
    const textPlaceDef anchor = edit.layout.clamped(*edit.dragAnchor);
    const textPlaceDef place = placeAt(edit, move);
    if (move.y < area.y || move.y > area.y + area.height) {
        // Above or below the text each move scrolls by one line and leaves the selection alone.
        textEditScrollTo(edit, edit.firstLine + (move.y < area.y ? -1 : 1));
    } else if (place != anchor) {
        edit.selection = {std::min(anchor, place), std::max(anchor, place)};
    }
    textEditDraw(edit);
}

void placeCursor(textEditDef& edit, const eventDef& release) {
    // Only an editable field becomes active; in other states a click just moves the cursor.
    if (edit.state == textEditState::editable) {
        edit.state = textEditState::active;
    }
    edit.cursor = placeAt(edit, release);
    textEditDraw(edit);
    edit.updateFunc();
}

void handleScroll(textEditDef& edit, scrollObjDef bar, const eventDef& event) {
    // `bar` is a copy that scrollEvent updates, so comparing positions tells whether the event
    // moved it.
    const int before = bar.position;
    scrollEvent(bar, event);
    if (bar.position != before) {
        const std::int64_t hidden = edit.layout.nbLine() - textEditVisibleLines(edit);
        textEditScrollTo(edit, saturate(hidden * bar.position / scrollRange));
        textEditDraw(edit);
    }
}

} // namespace

loopAction textEditEvent(textEditDef& edit, const eventDef& event) {
    // Read before a release clears the anchor, so that a drag ending over the scroll bar doesn't
    // operate it.
    const bool dragging = edit.dragAnchor.has_value();
    const bool inText = textEditArea(edit).contains(event.x, event.y);
    const scrollObjDef bar = textEditScrollBar(edit);
    if (event.type == eventType::release) {
        edit.dragAnchor.reset();
    }
    if (event.type != eventType::key && !dragging && bar.head.contains(event.x, event.y)) {
        handleScroll(edit, bar, event);
    } else if (event.type == eventType::move && dragging) {
        continueDrag(edit, event);
    } else if (inText && event.type == eventType::press) {
        beginDrag(edit, event);
    } else if (inText && event.type == eventType::release) {
        placeCursor(edit, event);
    } else if (inText && event.type == eventType::key) {
        handleKey(edit, event.key);
    }
    return loopAction::proceed;
}

} // namespace vandrel
