#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vandrel {

/// `text` with "A" to "Z" in lower case; no other byte changes.
[[nodiscard]] std::string strToLower(std::string text);

/// A count with its noun for the user: "1 part", "2 parts".
[[nodiscard]] std::string countedNoun(std::int64_t count, std::string_view one, std::string_view many);

/// The positions of a match's first character and of the one after its last.
struct searchResultDef {
    int start = 0;
    int end = 0;

    bool operator==(const searchResultDef&) const = default;
};

/// The first match of `pattern`, in which "?" is any character, and a character followed by "+" takes every
/// repetition of it and gives none back.
[[nodiscard]] std::optional<searchResultDef> searchString(std::string_view text, std::string_view pattern);

/// The position of `value` in ascending `values`, or -1.
[[nodiscard]] int BSearch(std::span<const int> values, int value);

} // namespace vandrel
