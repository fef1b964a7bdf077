#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace vandrel {

struct decodedCharDef {
    char32_t code = 0;
    int length = 1; ///< In bytes.
};

/// The first character of a text that is not empty. A byte that starts no valid sequence is read as Latin-1.
[[nodiscard]] decodedCharDef firstChar(std::string_view text);

/// The length of the last character of a text that is not empty, as `firstChar` reads the text.
[[nodiscard]] int lastCharLength(std::string_view text);

/// The bytes of the character that ends at byte `at` of `text`, and of the one that starts there; 0 at either
/// end of the text.
[[nodiscard]] int lengthBefore(std::string_view text, int at);
[[nodiscard]] int lengthAfter(std::string_view text, int at);

/// Where the character that holds byte `at` of `text` starts, and where the next one starts; `at` twice when
/// a character starts there.
[[nodiscard]] std::pair<int, int> characterAround(std::string_view text, int at);

/// `text` with every such byte encoded properly.
[[nodiscard]] std::string validUtf8(std::string_view text);

/// The characters of `text`, read as `firstChar` reads them.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);

[[nodiscard]] std::string encodeUtf8(std::u32string_view characters);

} // namespace vandrel
