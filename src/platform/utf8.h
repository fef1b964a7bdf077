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

/// The length of the last character of a text that is not empty, as `firstChar` reads the text.
[[nodiscard]] int lastCharLength(std::string_view text);

/// `text` with every such byte encoded properly.
[[nodiscard]] std::string validUtf8(std::string_view text);

/// The characters of `text`, read as `firstChar` reads them.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);

[[nodiscard]] std::string encodeUtf8(std::u32string_view characters);

} // namespace vandrel
