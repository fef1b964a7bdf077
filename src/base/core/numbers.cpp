#include "base/core/numbers.h"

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

} // namespace vandrel
