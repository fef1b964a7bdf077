#include "base/core/numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace vandrel {
namespace {

/// `text` without the leading blanks and plus sign, which std::from_chars does not accept.
std::string_view numberStart(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return text;
}

/// Where the number read up to `end` leaves `text`: only blanks may follow it when the whole text must be
/// the number.
bool endsWell(std::string_view text, const char* end, bool whole) {
    return !whole || text.substr(static_cast<std::size_t>(end - text.data())).find_first_not_of(" \t\r\n") ==
                         std::string_view::npos;
}

std::optional<int> readInt(std::string_view text, bool whole) {
    text = numberStart(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!endsWell(text, end, whole)) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return error == std::errc{} ? std::optional(value) : std::nullopt;
}

std::optional<float> readFloat(std::string_view text, bool whole) {
    text = numberStart(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const auto narrowed = static_cast<float>(value);
    return error == std::errc{} && endsWell(text, end, whole) && std::isfinite(narrowed)
               ? std::optional(narrowed)
               : std::nullopt;
}

template <class Number>
std::optional<Number> keptBy(std::optional<Number> value, const numberRuleDef& rule) {
    if (!value || *value < rule.low || *value > rule.high || (*value == 0 && !rule.zeroAllowed)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int> parseInt(std::string_view text) {
    return readInt(text, false);
}

std::optional<float> parseFloat(std::string_view text) {
    return readFloat(text, false);
}

std::optional<float> checkedFloat(std::string_view text, const numberRuleDef& rule) {
    return rule.what == nullptr ? typedFloat(text) : keptBy(readFloat(text, true), rule);
}

std::optional<int> checkedInt(std::string_view text, const numberRuleDef& rule) {
    return rule.what == nullptr ? typedInt(text) : keptBy(readInt(text, true), rule);
}

std::string ruleWords(const numberRuleDef& rule, bool whole) {
    constexpr double unbounded = std::numeric_limits<float>::max();
    const std::string number = whole ? "a whole number" : "a number";
    const char* what = rule.what != nullptr ? rule.what : "The value";
    if (rule.low == -unbounded && rule.high == unbounded) {
        return fmt::format("{} must be {}{}.", what, number, rule.zeroAllowed ? "" : " other than 0");
    }
    if (rule.high == unbounded) {
        return rule.low == 0 && !rule.zeroAllowed
                   ? fmt::format("{} must be {} greater than 0.", what, number)
                   : fmt::format("{} must be {} of at least {:g}.", what, number, rule.low);
    }
    return fmt::format("{} must be {} from {:g} to {:g}.", what, number, rule.low, rule.high);
}

} // namespace vandrel
