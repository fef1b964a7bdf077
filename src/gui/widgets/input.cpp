/*
 * Edits and shows one line of UTF-8 text, of which a window starting at `firstShown` is visible.
 * Both that place and the cursor are byte offsets, while widths and columns count characters, so
 * the helpers convert between the two. An event first brings both offsets back inside the text,
 * then moves the cursor or edits, scrolls when the cursor leaves the window, and redraws. RETURN,
 * typed or pasted, ends in the owner's callback.
 */
#include "gui/widgets/input.h"

#include "base/core/numbers.h"
#include "gui/core/services.h"
#include "gui/widgets/paint.h"
#include "platform/utf8.h"

#include <utility>

namespace vandrel {

namespace {

constexpr int textIndent = 6;

/// How far right of the first character shown the cursor may stand.
int cursorReach(const inputObjDef& input) {
    // A width of ten characters gives 9, so the cursor's last column still lies inside the box.
    return input.head.width / charWidth - 1;
}

/// The owner may have shortened the text or set a place inside a character: the cursor moves on to the end
/// of the character that it would split, and the first character shown is shown whole.
void keepInsideText(inputObjDef& input) {
    input.cursor = characterAround(input.text, insideDomain(input.cursor, 0, countOf(input.text))).second;
    input.firstShown =
        characterAround(input.text, insideDomain(input.firstShown, 0, countOf(input.text))).first;
}

/// Columns count characters, places count bytes.
int cursorColumn(const inputObjDef& input) {
    // A cursor left of the first character shown counts as column 0. A negative length would
    // become a huge unsigned one and count the whole rest of the text.
    const int bytes = std::max(input.cursor - input.firstShown, 0);
    return countChars(std::string_view(input.text).substr(input.firstShown, bytes));
}

// `from` must not lie past the end of the text, or `substr` throws; `keepInsideText` sees to that
// before an event is handled.
int charsAhead(const inputObjDef& input, int from, int characters) {
    return from + bytesOfChars(std::string_view(input.text).substr(from), characters);
}

// Goes back one character at a time, because their lengths in bytes differ, and stops at the start
// of the text.
int charsBack(const inputObjDef& input, int from, int characters) {
    for (; characters > 0 && from > 0; --characters) {
        from -= lengthBefore(input.text, from);
    }
    return from;
}

// Scrolls by half the reach, not by one column, so that typing on does not scroll at each key.
// With a reach of 9, a cursor arriving at column 10 moves the window on by 4 characters and then
// stands at column 6.
void stepRight(inputObjDef& input, int bytes = 1) {
    input.cursor = std::min(input.cursor + bytes, countOf(input.text));
    if (cursorColumn(input) > cursorReach(input)) {
        input.firstShown = charsAhead(input, input.firstShown, cursorReach(input) / 2);
    }
}

void stepLeft(inputObjDef& input, int bytes = 1) {
    input.cursor = std::max(input.cursor - bytes, 0);
    // Equality scrolls too: a cursor on the first character shown would otherwise hide what lies
    // before it.
    if (input.cursor <= input.firstShown) {
        input.firstShown = charsBack(input, input.firstShown, cursorReach(input) / 2);
    }
}

void goToEnd(inputObjDef& input) {
    input.cursor = countOf(input.text);
    if (cursorColumn(input) > cursorReach(input)) {
        // Counts back from the end, so with a reach of 9 the cursor lands at column 4. A text
        // whose end is already in view does not scroll.
        input.firstShown = charsBack(input, input.cursor, cursorReach(input) / 2);
    }
}

/// A character typed byte by byte is taken whole or not at all: its first byte only when all of them fit, the
/// others only after a first byte that was taken.
bool fitsWhole(const inputObjDef& input, unsigned char byte) {
    const int room = maxInputLength - countOf(input.text);
    if (!continuesChar(byte)) {
        return room >= announcedLength(byte);
    }
    // Looks back over at most three bytes, as a UTF-8 character has no more than four. After the
    // first byte of a two-byte character the distance is 1, and 2 > 1 lets the second in; for a
    // third byte 2 > 2 fails.
    for (int start = input.cursor - 1; start >= std::max(input.cursor - 3, 0); --start) {
        if (const unsigned char lead = input.text[start]; !continuesChar(lead)) {
            return room > 0 && announcedLength(lead) > input.cursor - start;
        }
    }
    return false;
}

void applyKey(inputObjDef& input, keyCode key) {
    switch (key) {
    case keys::backspace: {
        const int length = lengthBefore(input.text, input.cursor);
        // The length is measured before erasing, while the character is still there, and the
        // cursor then steps back by the same number of bytes.
        input.text.erase(input.cursor - length, length);
        stepLeft(input, length);
        break;
    }
    case keys::del:
        input.text.erase(input.cursor, lengthAfter(input.text, input.cursor));
        break;
    case keys::right:
        stepRight(input, lengthAfter(input.text, input.cursor));
        break;
    case keys::left:
        stepLeft(input, lengthBefore(input.text, input.cursor));
        break;
    case keys::home:
        input.cursor = input.firstShown = 0;
        break;
    case keys::end:
        goToEnd(input);
        break;
    default:
        if (isTextKey(key) && fitsWhole(input, static_cast<unsigned char>(key))) {
            input.text.insert(input.cursor, 1, static_cast<char>(key));
            stepRight(input);
        }
    }
}

/// Types the clipboard's characters up to a RETURN, as many as fit whole, and tells whether there was one.
bool paste(inputObjDef& input) {
    const std::string clipboard = getClipboard().value_or("");
    // Without a RETURN, `find` gives `npos` and the line is the whole clipboard, which is what the
    // size comparison at the end relies on.
    const std::string_view line = std::string_view(clipboard).substr(0, clipboard.find(keys::enter));
    const int room = maxInputLength - countOf(input.text);
    // The room is measured once, before the text grows. With 2 bytes left, a three-byte character
    // is cut off here and nothing of it is typed.
    for (const unsigned char byte :
         line.substr(0, characterAround(line, std::min(room, countOf(line))).first)) {
        applyKey(input, byte);
    }
    return line.size() < clipboard.size();
}

} // namespace

// If a two-byte character starts at byte 1022, the limit of 1023 falls inside it and the text is
// cut at 1022.
std::string_view inputPart(std::string_view text) {
    return text.substr(0, characterAround(text, std::min(maxInputLength, countOf(text))).first);
}

void inputObjDef::setText(std::string_view newText) {
    text = std::string(inputPart(newText));
    firstShown = 0;
    // With the text shown from its start, this keeps the cursor within the visible columns. It may
    // still lie past a shorter text, until `keepInsideText` corrects it at the next draw or event.
    cursor = std::min(cursor, cursorReach(*this));
    objDraw(*this);
}

void inputObjDef::setInt(int value) {
    setText(numberText(value));
}

void inputObjDef::setFloat(float value) {
    setText(numberText(value));
}

int inputObjDef::intValue() const {
    return typedInt(text);
}

float inputObjDef::floatValue() const {
    return typedFloat(text);
}

int inputHeight() {
    return lineHeight + 9;
}

void inputDraw(inputObjDef& input) {
    keepInsideText(input);
    const graphObjDef& box = input.head;
    putBlackText(input.label, box.x + input.labelOffsetX, box.y + input.labelOffsetY + textHeight);
    fillBox(box, faceColor);
    fillBox(inset(box, 3), colors::white);
    sunkenFrame(box);
    // The text is put from the first character shown to its very end, so the clip is what keeps a
    // long one off the frame. The prompt lies outside the box and must be drawn before this.
    clipToBox(inset(box, 3));
    putBlackText(std::string_view(input.text).substr(input.firstShown), box.x + textIndent,
                 box.y + box.height - 6);
    if (input.active && !input.text.empty()) {
        const int cursorX = box.x + textIndent + cursorColumn(input) * charWidth;
        putLine(cursorX, box.y + 4, cursorX, box.y + box.height - 4);
    }
    endClip();
}

loopAction inputEvent(inputObjDef& input, const eventDef& event) {
    if (!input.active || (event.type != eventType::press && event.type != eventType::key)) {
        return loopAction::proceed;
    }
    // The helpers below cut the text at these offsets, and the owner may have changed it since the
    // last event.
    keepInsideText(input);
    bool entered = false;
    if (event.type == eventType::press) {
        input.cursor = charsAhead(input, input.firstShown, (event.x - input.head.x - 3) / charWidth);
    } else if (event.key == keys::paste) {
        entered = paste(input);
    } else if (event.key == keys::enter) {
        entered = true;
    } else {
        applyKey(input, event.key);
    }
    keepInsideText(input);
    objDraw(input);
    // The callback runs last, when the line already shows its new text, and its answer is passed
    // on to the event loop.
    return entered ? input.callback() : loopAction::proceed;
}

inputObjDef inputLine(int x, int y, int width, std::string_view text, callbackFunc<> callback) {
    return {.head = {.y = y, .x = x, .width = width, .height = inputHeight()},
            .text = std::string(inputPart(text)),
            .callback = std::move(callback)};
}

inputObjDef labelledInput(std::string label, int labelX, int labelY, inputObjDef line) {
    line.label = std::move(label);
    // Stored as a distance, so the prompt follows when the line is moved. A prompt at (10, 14) for
    // a line at (80, 10) gets -70 and 4, which drawing adds to the line's corner.
    line.labelOffsetX = labelX - line.head.x;
    line.labelOffsetY = labelY - line.head.y;
    return line;
}

} // namespace vandrel
