/*
 * Cuts a text into display lines and converts between byte positions in it and places given as
 * line and column. `layOutText` builds the lines in one pass, and the methods then read them
 * without seeing the text again, so a layout serves only the text and capacity it was built from.
 */
#include "gui/text_edit/text_layout.h"

#include "base/core/numbers.h"
#include "platform/utf8.h"

namespace vandrel {

int textLayoutDef::nbLine() const {
    return countOf(lines);
}

int textLayoutDef::positionOf(textPlaceDef place) const {
    return lines[place.line].start + place.column;
}

textPlaceDef textLayoutDef::placeOf(int position) const {
    const auto next = std::ranges::upper_bound(lines, position, {}, &displayLineDef::start);
    const int line = std::max(static_cast<int>(next - lines.begin()) - 1, 0);
    return clamped({line, position - lines[line].start});
}

textPlaceDef textLayoutDef::clamped(textPlaceDef place) const {
    const int line = insideDomain(place.line, 0, nbLine() - 1);
    return {line, insideDomain(place.column, 0, lines[line].length)};
}

textPlaceDef textLayoutDef::before(textPlaceDef place) const {
    if (place.column == 0 && place.line > 0) {
        return {place.line - 1, lines[place.line - 1].length};
    }
    return clamped({place.line, place.column - 1});
}

textPlaceDef textLayoutDef::after(textPlaceDef place) const {
    if (place.column == lines[place.line].length && place.line + 1 < nbLine()) {
        return {place.line + 1, 0};
    }
    return clamped({place.line, place.column + 1});
}

textPlaceDef textLayoutDef::paragraphStart(textPlaceDef place) const {
    while (place.line > 0 && lines[place.line - 1].wrapped) {
        --place.line;
    }
    return {place.line, 0};
}

textPlaceDef textLayoutDef::paragraphEnd(textPlaceDef place) const {
    // Stops within the lines, since `layOutText` adds a line whenever it marks one as wrapped.
    while (lines[place.line].wrapped) {
        ++place.line;
    }
    return {place.line, lines[place.line].length};
}

textLayoutDef layOutText(std::string_view text, int lineCapacity) {
    textLayoutDef layout{.lineCapacity = lineCapacity};
    int columns = 0; ///< Of the last line, which counts its length in bytes.
    const auto startLine = [&](int position, bool wrapped) {
        layout.lines.back().wrapped = wrapped;
        layout.lines.push_back({.start = position});
        columns = 0;
    };
    for (int position = 0; position < countOf(text);) {
        if (text[position] == '\n') {
            startLine(++position, false);
            continue;
        }
        const int length = firstChar(text.substr(position)).length;
        layout.lines.back().length += length;
        position += length;
        // The line ends as soon as it is full, so "abcd" at capacity 4 gives a wrapped line and an
        // empty one after it.
        if (++columns >= lineCapacity) {
            startLine(position, true);
        }
    }
    return layout;
}

} // namespace vandrel
