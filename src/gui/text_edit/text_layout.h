#pragma once

#include <compare>
#include <string_view>
#include <vector>

namespace vandrel {

/// A place between characters; the column counts bytes. The end of a wrapped line and the start of the next
/// are one text position.
struct textPlaceDef {
    int line = 0;
    int column = 0;

    auto operator<=>(const textPlaceDef&) const = default;
};

struct displayLineDef {
    int start = 0;
    int length = 0;       ///< In bytes, without a closing newline.
    bool wrapped = false; ///< Its paragraph goes on in the next line.
};

/// A text cut into display lines, of which there is always one.
struct textLayoutDef {
    std::vector<displayLineDef> lines = {{}};
    int lineCapacity = 1;

    [[nodiscard]] int nbLine() const;
    [[nodiscard]] int positionOf(textPlaceDef place) const;

    /// A position at the start of a line is column 0 of that line.
    [[nodiscard]] textPlaceDef placeOf(int position) const;

    /// The nearest place that exists.
    [[nodiscard]] textPlaceDef clamped(textPlaceDef place) const;

    [[nodiscard]] textPlaceDef before(textPlaceDef place) const;
    [[nodiscard]] textPlaceDef after(textPlaceDef place) const;
    [[nodiscard]] textPlaceDef paragraphStart(textPlaceDef place) const;
    [[nodiscard]] textPlaceDef paragraphEnd(textPlaceDef place) const;
};

/// Ends a line after a newline or after `lineCapacity` characters, which must be positive; a character of
/// several bytes is one of them.
[[nodiscard]] textLayoutDef layOutText(std::string_view text, int lineCapacity);

} // namespace vandrel
