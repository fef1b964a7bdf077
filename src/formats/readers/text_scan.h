#pragma once

// Takes a text file apart without copying: each function cuts its result off the front of `text`.

#include "base/core/numbers.h"
#include "render3d/math/vector.h"

#include <string_view>

namespace vandrel {

[[nodiscard]] constexpr bool isSpace(char character) {
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

/// The characters before the first one that `stops`.
template <class Predicate>
std::string_view takeUntil(std::string_view& text, Predicate stops) {
    const std::string_view taken(text.begin(), std::find_if(text.begin(), text.end(), stops));
    text.remove_prefix(taken.size());
    return taken;
}

/// The characters before `separator`, which is dropped; all of them when there is none.
inline std::string_view takeField(std::string_view& text, char separator) {
    const std::string_view field = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

/// A line of any length, without its LF or CR LF.
inline std::string_view takeLine(std::string_view& text) {
    const std::string_view line = takeField(text, '\n');
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

inline void skipSpace(std::string_view& text) {
    takeUntil(text, [](char character) { return !isSpace(character); });
}

/// Empty at the end of the text.
inline std::string_view takeWord(std::string_view& text) {
    skipSpace(text);
    return takeUntil(text, [](char character) { return isSpace(character); });
}

/// 0 for a missing word. NaN for one that is no finite number, so that the faces that use it are dropped.
[[nodiscard]] inline float parseCoordinate(std::string_view word) {
    return word.empty() ? 0 : parseFloat(word).value_or(std::numeric_limits<float>::quiet_NaN());
}

inline vector3dDef takeVector(std::string_view& text) {
    return {parseCoordinate(takeWord(text)), parseCoordinate(takeWord(text)),
            parseCoordinate(takeWord(text))};
}

} // namespace vandrel
