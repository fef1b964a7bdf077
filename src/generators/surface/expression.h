#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace vandrel {

/// The value of a name that is not built in. Names arrive in lower case.
using variableFunc = std::function<double(std::string_view name)>;

/// The value of an arithmetic expression, with angles in degrees. None for a syntax error, or for an unknown
/// name when there is no `variable`. Undefined operations such as 1/0 and sqrt -4 give 0.
[[nodiscard]] std::optional<double> evaluate(std::string_view text, const variableFunc& variable = {});

} // namespace vandrel
