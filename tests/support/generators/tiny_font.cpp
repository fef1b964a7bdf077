/*
 * Builds a small TrueType font in memory from lists of 16-bit numbers. Each table is a string of
 * bytes, and tinyFont joins them behind a directory whose offsets follow from their lengths.
 */
#include "support/generators/tiny_font.h"

#include <initializer_list>
#include <utility>

namespace vandrel {
namespace {

// Big-endian, and only the low 16 bits are kept: 40000 becomes 9C 40 and -80 becomes FF B0.
std::string words(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) {
        bytes += {static_cast<char>(value >> 8), static_cast<char>(value)};
    }
    return bytes;
}

std::string zeros(std::size_t count) {
    return std::string(count, '\0');
}

std::string charMap(int format) {
    // Format 0 maps 256 codes, one byte each: 65 zeros, glyph 2 for 'A', 190 zeros.
    const std::string glyphs = format == 0 ? zeros('A') + '\2' + zeros(255 - 'A') : words({'A', 1, 2});
    return words({0, 1, 1, 0, 0, 12}) + words({format, 0, 0}) + glyphs;
}

} // namespace

std::string tinyFont(int charMapFormat) {
    // Takes 16 bytes, and the drop 24. The loca table counts in pairs of bytes, so its 0, 0, 8, 20
    // must change with these lengths.
    const std::string composite = words({-1}) + zeros(14);
    // Flags: off the curve with the same y, repeated once; then on it with a positive byte for x.
    const std::string drop =
        words({1, 0, 0, 0, 0, 2, 0}) + "\x28\x01\x13" + words({0, -101}) + '\x65' + words({300});
    const std::pair<const char*, std::string> tables[] = {
        {"head", zeros(12) + words({0x5F0F, 0x3CF5}) + zeros(28) + words({2, 0, 0, 0, 0})},
        {"maxp", words({1, 0, 3})},
        {"name", words({0, 0, 0})},
        {"hhea", zeros(34) + words({2})},
        {"hmtx", words({500, 0, 40000, 0})},
        {"kern", words({0, 2}) + words({0, 6, 0}) + words({0, 20, 1, 1, 0, 0, 0, 2, 2, -80})},
        {"loca", words({0, 0, 8, 20})},
        {"glyf", composite + drop},
        {"cmap", charMap(charMapFormat)},
    };
    const int tableCount = std::size(tables);
    std::string directory = words({1, 0, tableCount, 0, 0, 0});
    std::string contents;
    for (const auto& [tag, table] : tables) {
        // With nine tables the first starts at 12 + 16 * 9 = 156.
        const int offset = 12 + 16 * tableCount + static_cast<int>(contents.size());
        directory += tag + words({0, 0, 0, offset, 0, static_cast<int>(table.size())});
        contents += table;
    }
    return directory + contents;
}

} // namespace vandrel
