#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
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

/// The whole number that the whole of `text` is (blanks around it allowed), saturated at the ends of 64 bits.
/// None for any other text.
[[nodiscard]] std::optional<std::int64_t> wholeInteger(std::string_view text);

/// What the user typed into a field, with anything unreadable as 0.
[[nodiscard]] inline int typedInt(std::string_view text) {
    return parseInt(text).value_or(0);
}
[[nodiscard]] inline float typedFloat(std::string_view text) {
    return parseFloat(text).value_or(0.0F);
}

/// The digits of `numberText` in refusals: as many as the text takes to read back to the number, so that a
/// bound that the words name is typed as told.
constexpr int readBackDigits = 0;

/// A number as the user reads it, in fields, readouts and refusals alike, with -0 written 0. In at most
/// `digits` significant digits as "%.<digits>g" writes them, the six of "%g" by default ("0.333333",
/// "1e+06"). With `readBackDigits`, the shortest text that reads back to it, as a user would type it: in
/// plain digits ("8388608", "0.25"), and with an exponent only where plain digits would be a run of zeros
/// ("1e15", "1e-5", "3.4028235e38"); a float reads back as a float.
[[nodiscard]] std::string numberText(double value, int digits = 6);
[[nodiscard]] std::string numberText(float value, int digits = 6);
[[nodiscard]] std::string numberText(int value);

/// What a typed field accepts where an unreadable value or 0 would destroy a shape or a picture: a text that
/// is wholly one number (blanks around it allowed; for a whole number, digits only), within what a float
/// (or an int) holds, in low..high, and 0 only where allowed. Without `what` the field takes anything, as
/// `typedFloat` and `typedInt` read it.
struct numberRuleDef {
    const char* what = nullptr; ///< Names the field for the user: "The scale factor".
    double low = -std::numeric_limits<float>::max();
    double high = std::numeric_limits<float>::max();
    bool zeroAllowed = true;
};

/// A factor that must not be 0: "The threshold must be a number other than 0.".
[[nodiscard]] constexpr numberRuleDef nonZeroRule(const char* what) {
    return {.what = what, .zeroAllowed = false};
}

/// A length, step or zoom that must be above 0.
[[nodiscard]] constexpr numberRuleDef positiveRule(const char* what) {
    return {.what = what, .low = 0, .zeroAllowed = false};
}

/// A count or size from `low` to `high`, both included.
[[nodiscard]] constexpr numberRuleDef rangeRule(const char* what, double low, double high) {
    return {.what = what, .low = low, .high = high};
}

/// A count or size of at most `high`, where a lower one has a meaning of its own.
[[nodiscard]] constexpr numberRuleDef atMostRule(const char* what, double high) {
    return {.what = what, .high = high};
}

/// The typed number when `rule` accepts it, none otherwise. A rule without `what` takes anything.
[[nodiscard]] std::optional<float> checkedFloat(std::string_view text, const numberRuleDef& rule);
[[nodiscard]] std::optional<int> checkedInt(std::string_view text, const numberRuleDef& rule);

/// What `rule` accepts, in words for the user: "The field of view must be a number from 1 to 179.".
[[nodiscard]] std::string ruleWords(const numberRuleDef& rule, bool whole);

/// Why `rule` refuses `text` (`checkedInt` where `whole`, else `checkedFloat`), in words for the user: what
/// is wrong with the text, then what the field accepts. Empty when the text is accepted.
[[nodiscard]] std::string ruleRefusal(std::string_view text, const numberRuleDef& rule, bool whole);

} // namespace vandrel
