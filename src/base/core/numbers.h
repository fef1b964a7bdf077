#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>

namespace vandrel {

/// The length of a container as an int, the type of every index in the records.
template <class Container>
[[nodiscard]] constexpr int countOf(const Container& container) {
    return static_cast<int>(std::size(container));
}

/// Truncates toward zero, saturating at the ends of int. NaN gives 0.
[[nodiscard]] constexpr int toInt(double value) {
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (value > lowest && value < highest) {
        return static_cast<int>(value);
    }
    return static_cast<int>(value >= highest ? highest : value <= lowest ? lowest : 0);
}

/// Narrows a 64-bit result, saturating at the ends of int.
[[nodiscard]] constexpr int saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// `value` modulo a positive `period`, in 0..period - 1 for negative values too.
[[nodiscard]] constexpr int wrapIndex(std::int64_t value, int period) {
    const auto rest = static_cast<int>(value % period);
    return rest < 0 ? rest + period : rest;
}

/// `value` brought into low..high. Unlike std::clamp it accepts low > high.
[[nodiscard]] constexpr int insideDomain(int value, int low, int high) {
    return value < low ? low : value >= high ? high : value;
}

/// The decimal integer that `text` starts with after blanks, saturated. None when there is no digit.
[[nodiscard]] std::optional<int> parseInt(std::string_view text);

/// The decimal number that `text` starts with after blanks. None when there is none, or when it is not
/// finite as a float.
[[nodiscard]] std::optional<float> parseFloat(std::string_view text);

/// What the user typed into a field, with anything unreadable as 0.
[[nodiscard]] inline int typedInt(std::string_view text) {
    return parseInt(text).value_or(0);
}
[[nodiscard]] inline float typedFloat(std::string_view text) {
    return parseFloat(text).value_or(0.0F);
}

} // namespace vandrel
