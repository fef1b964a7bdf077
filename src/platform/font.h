#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace vandrel {

constexpr int glyphWidth = 7;
constexpr int glyphAscent = 12;
constexpr int glyphDescent = 3;

/// One bit a pixel, row by row from the top; bit 0 is the leftmost. The baseline lies under `glyphAscent`
/// rows.
using glyphDef = std::array<std::uint8_t, glyphAscent + glyphDescent>;

struct fontDef {
    std::array<glyphDef, 256> glyphs{}; ///< Latin-1; blank for the control codes.
};

/// The desktop's DejaVu Sans Mono, or else any monospace font. None when there is no font at all.
[[nodiscard]] std::optional<fontDef> loadFont();

} // namespace vandrel
