#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace vandrel {

struct decodedCharDef {
    char32_t code = 0;
    int length = 1; ///< In bytes.
};

/// Whether `byte` goes on with a character that an earlier byte started.
[[nodiscard]] constexpr bool continuesChar(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The bytes of the character that `lead` starts, itself included, when what follows it is valid: 2 to 4 for
/// the first byte of a sequence, 1 for any other byte.
[[nodiscard]] constexpr int announcedLength(unsigned char lead) {
    return lead >= 0xF8 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

/// The first character of a text that is not empty. A byte that starts no valid sequence is read as Latin-1.
[[nodiscard]] constexpr decodedCharDef firstChar(std::string_view text) {
    constexpr std::array<char32_t, 5> lowestOfLength = {0, 0, 0x80, 0x800, 0x10000};
    const unsigned char lead = text.front();
    const decodedCharDef singleByte = {.code = lead};
    const int length = announcedLength(lead);
    if (length == 1 || length > std::ssize(text)) {
        return singleByte;
    }
    char32_t code = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if (!continuesChar(byte)) {
            return singleByte;
        }
        code = code << 6 | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < lowestOfLength[length] || code > 0x10FFFF || surrogate ? singleByte
                                                                         : decodedCharDef{code, length};
}

/// The characters of `text`, as `firstChar` reads them: the columns that it takes on the screen.
[[nodiscard]] constexpr int countChars(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) {
        text.remove_prefix(firstChar(text).length);
    }
    return count;
}

/// The bytes of the first `characters` characters of `text`; all of them when it has fewer. A column of the
/// screen becomes a place in the text.
[[nodiscard]] int bytesOfChars(std::string_view text, int characters);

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
