#include "base/core/numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace vandrel {
namespace {

constexpr double floatLimit = std::numeric_limits<float>::max();

/// `text` without the leading blanks and plus sign, which std::from_chars does not accept.
std::string_view numberStart(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return text;
}

/// Whether only blanks follow the number that ends at `end`.
bool endsWell(std::string_view text, const char* end) {
    return text.substr(static_cast<std::size_t>(end - text.data())).find_first_not_of(" \t\r\n") ==
           std::string_view::npos;
}

/// `value` as a float, none where it would round to infinity. Checked before the cast, which is undefined
/// outside the floats.
std::optional<float> asFloat(double value) {
    constexpr double roundsToInfinity = 0x1.ffffffp127;
    return std::abs(value) < roundsToInfinity ? std::optional(static_cast<float>(value)) : std::nullopt;
}

std::optional<int> readInt(std::string_view text) {
    text = numberStart(text);
    int value = 0;
    const auto error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    if (error == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return error == std::errc{} ? std::optional(value) : std::nullopt;
}

std::optional<float> readFloat(std::string_view text) {
    text = numberStart(text);
    double value = 0;
    const auto error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    return error == std::errc{} ? asFloat(value) : std::nullopt;
}

/// The value of a written number that lies beyond the doubles: infinite when it is too large, 0 when it is
/// too close to 0. Its exponent tells which; without one, a whole part of zeros.
double beyondDoubles(std::string_view number) {
    const bool negative = number.starts_with('-');
    const std::size_t exponent = number.find_first_of("eE");
    const bool tiny =
        exponent != std::string_view::npos
            ? number.substr(exponent + 1).starts_with('-')
            : number.substr(0, number.find('.')).find_first_of("123456789") == std::string_view::npos;
    const double magnitude = tiny ? 0 : std::numeric_limits<double>::infinity();
    return negative ? -magnitude : magnitude;
}

/// The number that the whole of `text` is, as a double, infinite or 0 where it lies beyond the doubles.
/// None for any other text; "nan" and "inf" are no number.
std::optional<double> wholeNumber(std::string_view text) {
    text = numberStart(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!endsWell(text, end)) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        return beyondDoubles(text.substr(0, static_cast<std::size_t>(end - text.data())));
    }
    return error == std::errc{} && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> asInt(std::optional<std::int64_t> value) {
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

template <class Number>
std::optional<Number> keptBy(std::optional<Number> value, const numberRuleDef& rule) {
    if (!value || *value < rule.low || *value > rule.high || (*value == 0 && !rule.zeroAllowed)) {
        return std::nullopt;
    }
    return value;
}

/// The shortest text of a number as fmt writes it ("1e+16", "1e-05", "20000000"), with its exponent written
/// as a user writes one, and a long run of trailing zeros as an exponent.
std::string asWritten(const std::string& shortest) {
    constexpr std::size_t longestRunOfZeros = 6;
    if (const std::size_t exponent = shortest.find('e'); exponent != std::string::npos) {
        const std::size_t powerStart = exponent + (shortest[exponent + 1] == '+' ? 2 : 1);
        int power = 0;
        std::from_chars(shortest.data() + powerStart, shortest.data() + shortest.size(), power);
        return fmt::format("{}e{}", shortest.substr(0, exponent), power);
    }
    const std::size_t lastDigit = shortest.find_last_not_of('0');
    if (shortest.find('.') != std::string::npos || lastDigit == std::string::npos ||
        shortest.size() - lastDigit - 1 <= longestRunOfZeros) {
        return shortest;
    }
    const std::size_t firstDigit = shortest.find_first_not_of('-');
    std::string mantissa = shortest.substr(0, lastDigit + 1);
    if (lastDigit > firstDigit) {
        mantissa.insert(firstDigit + 1, ".");
    }
    return fmt::format("{}e{}", mantissa, shortest.size() - firstDigit - 1);
}

const char* numberNoun(bool whole) {
    return whole ? "a whole number" : "a number";
}

/// A bound of a rule as the user types it into the field: a whole number, or a float.
std::string boundText(double bound, bool whole) {
    return whole ? numberText(bound, readBackDigits) : numberText(static_cast<float>(bound), readBackDigits);
}

/// The words for a number that lies beyond what the field's type holds, on a side that the rule leaves
/// open. Empty otherwise: a bound of the rule's own is named in its words.
std::string beyondTypeWords(std::string_view text, const numberRuleDef& rule, bool whole) {
    const double highest = whole ? std::numeric_limits<int>::max() : floatLimit;
    const double lowest = whole ? std::numeric_limits<int>::min() : -floatLimit;
    std::optional<double> value;
    if (!whole) {
        value = wholeNumber(text);
    } else if (const std::optional<std::int64_t> integer = wholeInteger(text)) {
        value = static_cast<double>(*integer);
    }
    const bool highOpen = rule.high >= highest;
    const bool lowOpen = rule.low <= lowest;
    const bool aboveType = value && *value > highest && highOpen;
    const bool belowType = value && *value < lowest && lowOpen;
    if (!aboveType && !belowType) {
        return {};
    }
    const std::string accepts =
        lowOpen && highOpen
            ? fmt::format("from {} to {}", boundText(lowest, whole), boundText(highest, whole))
        : aboveType ? fmt::format("of at most {}", boundText(highest, whole))
                    : fmt::format("from {} to {}", boundText(lowest, whole), boundText(rule.high, whole));
    return fmt::format("\"{}\" is {}.\n{} must be {} {}.", text,
                       aboveType ? "too large a number" : "beyond the range of the field", rule.what,
                       numberNoun(whole), accepts);
}

} // namespace

std::string numberText(double value, int digits) {
    // Adding 0 turns -0 into 0.
    return digits == readBackDigits ? asWritten(fmt::format("{}", value + 0.0))
                                    : fmt::format("{:.{}g}", value + 0.0, digits);
}

std::string numberText(float value, int digits) {
    return digits == readBackDigits ? asWritten(fmt::format("{}", value + 0.0F))
                                    : numberText(double{value}, digits);
}

std::string numberText(int value) {
    return std::to_string(value);
}

std::optional<std::int64_t> wholeInteger(std::string_view text) {
    text = numberStart(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!endsWell(text, end) || (error != std::errc{} && error != std::errc::result_out_of_range)) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<std::int64_t>::min()
                                     : std::numeric_limits<std::int64_t>::max();
    }
    return value;
}

std::optional<int> parseInt(std::string_view text) {
    return readInt(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return readFloat(text);
}

std::optional<float> checkedFloat(std::string_view text, const numberRuleDef& rule) {
    if (rule.what == nullptr) {
        return typedFloat(text);
    }
    const std::optional<double> value = wholeNumber(text);
    return keptBy(value ? asFloat(*value) : std::nullopt, rule);
}

std::optional<int> checkedInt(std::string_view text, const numberRuleDef& rule) {
    return rule.what == nullptr ? typedInt(text) : keptBy(asInt(wholeInteger(text)), rule);
}

std::string ruleWords(const numberRuleDef& rule, bool whole) {
    const char* number = numberNoun(whole);
    const char* what = rule.what != nullptr ? rule.what : "The value";
    if (rule.low == -floatLimit && rule.high == floatLimit) {
        return fmt::format("{} must be {}{}.", what, number, rule.zeroAllowed ? "" : " other than 0");
    }
    if (rule.low == -floatLimit) {
        return fmt::format("{} must be {} of at most {}.", what, number, boundText(rule.high, whole));
    }
    if (rule.high == floatLimit) {
        return rule.low == 0 && !rule.zeroAllowed
                   ? fmt::format("{} must be {} greater than 0.", what, number)
                   : fmt::format("{} must be {} of at least {}.", what, number, boundText(rule.low, whole));
    }
    return fmt::format("{} must be {} from {} to {}.", what, number, boundText(rule.low, whole),
                       boundText(rule.high, whole));
}

std::string ruleRefusal(std::string_view text, const numberRuleDef& rule, bool whole) {
    if (whole ? checkedInt(text, rule).has_value() : checkedFloat(text, rule).has_value()) {
        return {};
    }
    if (text.find_first_not_of(" \t") == std::string_view::npos) {
        return "The field is empty.\n" + ruleWords(rule, whole);
    }
    if (std::string words = beyondTypeWords(text, rule, whole); !words.empty()) {
        return words;
    }
    const std::optional<double> value = whole ? std::nullopt : wholeNumber(text);
    const std::optional<float> narrowed = value ? asFloat(*value) : std::nullopt;
    const bool roundsTo0 = narrowed == 0.0F && *value != 0 && !rule.zeroAllowed;
    return fmt::format("\"{}\" is {}.\n{}", text, roundsTo0 ? "too close to 0 for the field" : "not accepted",
                       ruleWords(rule, whole));
}

} // namespace vandrel
