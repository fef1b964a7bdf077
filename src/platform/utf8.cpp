/*
 * Measures, walks, repairs and converts text whose bytes may be broken UTF-8. Decoding goes
 * through `firstChar`, which takes at least one byte and no more than remain, so the loops end and
 * stay inside the text. A stray byte counts as one character throughout, which keeps lengths and
 * conversions in agreement.
 */
#include "platform/utf8.h"

#include <algorithm>

namespace vandrel {

// Tries longer and longer endings until one is exactly one sequence. For E2 82 AC the ending 82 AC
// starts with a continuation byte and fails; then all three bytes match. ASCII and stray bytes
// fall through to 1.
int lastCharLength(std::string_view text) {
    constexpr int longest = 4;
    for (int length = 2; length <= std::min<int>(longest, std::ssize(text)); ++length) {
        if (firstChar(text.substr(text.size() - length)).length == length) {
            return length;
        }
    }
    return 1;
}

int bytesOfChars(std::string_view text, int characters) {
    int bytes = 0;
    for (; characters > 0 && bytes < std::ssize(text); --characters) {
        bytes += firstChar(text.substr(bytes)).length;
    }
    return bytes;
}

int lengthBefore(std::string_view text, int at) {
    return at > 0 ? lastCharLength(text.substr(0, at)) : 0;
}

int lengthAfter(std::string_view text, int at) {
    return at < std::ssize(text) ? firstChar(text.substr(at)).length : 0;
}

// Walks from the start of the text; `at` must not lie beyond its end. In 61 C3 A9, `at` 2 gives
// {1, 3} and `at` 1 gives {1, 1}.
std::pair<int, int> characterAround(std::string_view text, int at) {
    int start = 0;
    while (start < at) {
        const int end = start + firstChar(text.substr(start)).length;
        if (end > at) {
            return {start, end};
        }
        start = end;
    }
    return {at, at};
}

std::string validUtf8(std::string_view text) {
    std::string valid;
    while (!text.empty()) {
        const auto [code, length] = firstChar(text);
        if (length == 1 && code >= 0x80) {
            // A stray byte is below 0x100, so two bytes hold it: E9 becomes C3 A9.
            valid += static_cast<char>(0xC0 | code >> 6);
            valid += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            valid += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return valid;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto [code, length] = firstChar(text);
        characters += code;
        text.remove_prefix(length);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    const auto add = [&](char32_t bits) { text += static_cast<char>(bits); };
    for (const char32_t code : characters) {
        // Each continuation byte carries six bits and the lead byte the rest: 0x20AC becomes E2 82
        // AC.
        if (code < 0x80) {
            add(code);
        } else if (code < 0x800) {
            add(0xC0 | code >> 6);
            add(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            add(0xE0 | code >> 12);
            add(0x80 | (code >> 6 & 0x3F));
            add(0x80 | (code & 0x3F));
        } else {
            add(0xF0 | code >> 18);
            add(0x80 | (code >> 12 & 0x3F));
            add(0x80 | (code >> 6 & 0x3F));
            add(0x80 | (code & 0x3F));
        }
    }
    return text;
}

} // namespace vandrel
