#pragma once

#include <string>
#include <string_view>

namespace vandrel {

struct decodedCharDef {
    char32_t code = 0;
    int length = 1; ///< In bytes.
};

/// The first character of a text that is not empty. A byte that starts no valid sequence is read as Latin-1.
[[nodiscard]] decodedCharDef firstChar(std::string_view text);

/// `text` with every such byte encoded properly.
[[nodiscard]] std::string validUtf8(std::string_view text);

} // namespace vandrel
