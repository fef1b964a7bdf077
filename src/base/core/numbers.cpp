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

template <class Number>
std::optional<Number> keptBy(std::optional<Number> value, const numberRuleDef& rule) {
    if (!value || *value < rule.low || *value > rule.high || (*value == 0 && !rule.zeroAllowed)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int> parseInt(std::string_view text) {
    text = numberStart(text);
    int value = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    if (error == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return error == std::errc{} ? std::optional(value) : std::nullopt;
}

std::optional<float> parseFloat(std::string_view text) {
    text = numberStart(text);
    double value = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    const auto narrowed = static_cast<float>(value);
    return error == std::errc{} && std::isfinite(narrowed) ? std::optional(narrowed) : std::nullopt;
}

std::optional<float> checkedFloat(std::string_view text, const numberRuleDef& rule) {
    return rule.what == nullptr ? typedFloat(text) : keptBy(parseFloat(text), rule);
}

std::optional<int> checkedInt(std::string_view text, const numberRuleDef& rule) {
    return rule.what == nullptr ? typedInt(text) : keptBy(parseInt(text), rule);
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
