#pragma once

// What the desktop and the file system offer besides windows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

/// 16 x 16 bits: two bytes a row from the top, the highest bit leftmost.
using cursorMaskDef = std::array<std::uint8_t, 32>;

/// A pixel is transparent where its AND bit is set; elsewhere black where its XOR bit is set, else white.
void setAppCursor(int hotY, int hotX, const cursorMaskDef& andMask, const cursorMaskDef& xorMask);

void setClipboard(std::string_view text);

/// None when the clipboard holds no text.
[[nodiscard]] std::optional<std::string> getClipboard();

/// With the home directory shown as "~". None when the directory cannot be read.
[[nodiscard]] std::optional<std::string> currentDir();

bool changeDir(const std::string& path);

struct dirContentDef {
    std::vector<std::string> dirs; ///< With "." and "..".
    std::vector<std::string> files;
};

/// The entries of the current directory, in no order. Empty when it cannot be listed.
[[nodiscard]] dirContentDef getDirContent();

} // namespace vandrel
