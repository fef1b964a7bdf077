#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

/// The value of a name that is not built in. Names arrive in lower case.
using variableFunc = std::function<double(std::string_view name)>;

/// The value of an arithmetic expression, with angles in degrees. None for a syntax error, or for an unknown
/// name when there is no `variable`. Undefined operations such as 1/0 and sqrt -4 give 0.
[[nodiscard]] std::optional<double> evaluate(std::string_view text, const variableFunc& variable = {});

/// Where and why `evaluate` stops reading a text.
struct expressionFaultDef {
    int position = 0; ///< Of the character, from 1; one past the last where the text stops too soon; 0 for a
                      ///< text of blanks alone.
    std::string reason; ///< For the user: "an operator or \")\" is expected".
};

/// None where `evaluate` reads `text` (with the same `variable`) to a value.
[[nodiscard]] std::optional<expressionFaultDef> expressionFault(std::string_view text,
                                                                const variableFunc& variable = {});

} // namespace vandrel
