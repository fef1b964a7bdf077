#include "base/core/text.h"

#include "base/core/numbers.h"

#include <fmt/format.h>

namespace vandrel {
namespace {

/// Where the match that begins at `position` ends.
std::optional<int> matchEnd(std::string_view text, int position, std::string_view pattern) {
    while (!pattern.empty()) {
        const char wanted = pattern.front();
        pattern.remove_prefix(1);
        if (position == countOf(text) || (wanted != '?' && text[position] != wanted)) {
            return std::nullopt;
        }
        ++position;
        if (wanted != '?' && pattern.starts_with('+')) {
            pattern.remove_prefix(1);
            position = static_cast<int>(std::min(text.find_first_not_of(wanted, position), text.size()));
        }
    }
    return position;
}

} // namespace

std::string countedNoun(std::int64_t count, std::string_view one, std::string_view many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

std::string strToLower(std::string text) {
    for (char& character : text) {
        if (character >= 'A' && character <= 'Z') {
            character += 'a' - 'A';
        }
    }
    return text;
}

std::optional<searchResultDef> searchString(std::string_view text, std::string_view pattern) {
    for (int start = 0; start <= countOf(text); ++start) {
        if (const std::optional<int> end = matchEnd(text, start, pattern)) {
            return searchResultDef{.start = start, .end = *end};
        }
    }
    return std::nullopt;
}

int BSearch(std::span<const int> values, int value) {
    const auto found = std::ranges::lower_bound(values, value);
    return found != values.end() && *found == value ? static_cast<int>(found - values.begin()) : -1;
}

} // namespace vandrel
