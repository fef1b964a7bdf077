#include "platform/utf8.h"

#include <algorithm>
#include <array>

namespace vandrel {

decodedCharDef firstChar(std::string_view text) {
    constexpr std::array<char32_t, 5> lowestOfLength = {0, 0, 0x80, 0x800, 0x10000};
    const unsigned char lead = text.front();
    const decodedCharDef singleByte = {.code = lead};
    const int length = lead >= 0xF8 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || length > std::ssize(text)) {
        return singleByte;
    }
    char32_t code = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return singleByte;
        }
        code = code << 6 | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < lowestOfLength[length] || code > 0x10FFFF || surrogate ? singleByte
                                                                         : decodedCharDef{code, length};
}

int lastCharLength(std::string_view text) {
    constexpr int longest = 4;
    for (int length = 2; length <= std::min<int>(longest, std::ssize(text)); ++length) {
        if (firstChar(text.substr(text.size() - length)).length == length) {
            return length;
        }
    }
    return 1;
}

int lengthBefore(std::string_view text, int at) {
    return at > 0 ? lastCharLength(text.substr(0, at)) : 0;
}

int lengthAfter(std::string_view text, int at) {
    return at < std::ssize(text) ? firstChar(text.substr(at)).length : 0;
}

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
