/*
 * Evaluates an arithmetic text in one pass from left to right, without building a tree. The
 * evaluator alternates between two states: without an operand it reads a sign, a number or a name,
 * and with one it reads an operator or a closing parenthesis. Operators wait on a fixed stack with
 * their left value until a later one of equal or weaker binding, a parenthesis or the end applies
 * them. The first fault stops the reading; evaluate returns only the value, expressionFault only
 * the fault.
 */
#include "generators/surface/expression.h"

#include "base/core/numbers.h"
#include "base/core/random.h"
#include "base/core/text.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <span>
#include <tuple>

namespace vandrel {
namespace {

// Open parentheses, signs and functions take a place too, so this also limits the nesting.
constexpr int maxStackDepth = 256;
constexpr std::size_t maxTokenLength = 255;

constexpr std::string_view blanks = " \t\n\v\f\r";
constexpr std::string_view decimalCharacters = "0123456789.";
constexpr std::string_view hexDigits = "0123456789abcdefABCDEF";
constexpr std::string_view nameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";

// Ordered from loosest to tightest, since reduce compares the values. `parenthesis` is lowest so
// that no reduce gets past an open one. `prefix` is above `power`, so -2^2 gives 4. The logical
// operators share a level and go from left to right: 1|0&0 gives 0.
enum class binding { parenthesis, logical, comparison, sum, product, power, prefix };

// An entry has either `binary` or `unary`, apart from "(", which has neither and is removed
// without being applied.
struct operatorDef {
    std::string_view text;
    binding precedence = binding::prefix;
    double (*binary)(double l, double r) = nullptr;
    double (*unary)(double r) = nullptr;
};

constexpr double radians(double angle) {
    return angle * std::numbers::pi / 180;
}

constexpr double degrees(double angle) {
    return angle * 180 / std::numbers::pi;
}

// The fraction is cut off first, so 0.5 counts as false and 1.5 as true.
constexpr bool isTrue(double value) {
    return toInt(value) != 0;
}

constexpr double truth(bool holds) {
    return holds ? 1 : 0;
}

// An operator of two characters stands before the one that it starts with.
constexpr operatorDef binaryOperators[] = {
    {"&", binding::logical, [](double l, double r) { return truth(isTrue(l) && isTrue(r)); }},
    {"|", binding::logical, [](double l, double r) { return truth(isTrue(l) || isTrue(r)); }},
    {"==", binding::comparison, [](double l, double r) { return truth(l == r); }},
    {"!=", binding::comparison, [](double l, double r) { return truth(l != r); }},
    {"<=", binding::comparison, [](double l, double r) { return truth(l <= r); }},
    {">=", binding::comparison, [](double l, double r) { return truth(l >= r); }},
    {"<", binding::comparison, [](double l, double r) { return truth(l < r); }},
    {">", binding::comparison, [](double l, double r) { return truth(l > r); }},
    {"+", binding::sum, [](double l, double r) { return l + r; }},
    {"-", binding::sum, [](double l, double r) { return l - r; }},
    {"*", binding::product, [](double l, double r) { return l * r; }},
    {"/", binding::product, [](double l, double r) { return r == 0 ? 0 : l / r; }},
    {"%", binding::product, [](double l, double r) { return r < 1 ? 0 : std::fmod(l, r); }},
    {"^", binding::power, [](double l, double r) { return std::pow(l, r); }},
};

constexpr operatorDef openingSigns[] = {
    {.text = "(", .precedence = binding::parenthesis},
    {.text = "-", .unary = [](double r) { return -r; }},
    {.text = "!", .unary = [](double r) { return truth(!isTrue(r)); }},
};

// Functions are prefix operators and need no parentheses: "sqrt 4 + 5" gives 7. Angles are in
// degrees, and an argument outside the domain gives 0. "round" takes halves away from zero, so
// -2.5 becomes -3.
constexpr operatorDef functions[] = {
    {.text = "sqrt", .unary = [](double r) { return r < 0 ? 0 : std::sqrt(r); }},
    {.text = "sin", .unary = [](double r) { return std::sin(radians(r)); }},
    {.text = "cos", .unary = [](double r) { return std::cos(radians(r)); }},
    {.text = "tan", .unary = [](double r) { return std::tan(radians(r)); }},
    {.text = "asin", .unary = [](double r) { return std::abs(r) > 1 ? 0 : degrees(std::asin(r)); }},
    {.text = "acos", .unary = [](double r) { return std::abs(r) > 1 ? 0 : degrees(std::acos(r)); }},
    {.text = "atan", .unary = [](double r) { return degrees(std::atan(r)); }},
    {.text = "log", .unary = [](double r) { return r <= 0 ? 0 : std::log10(r); }},
    {.text = "ln", .unary = [](double r) { return r <= 0 ? 0 : std::log(r); }},
    {.text = "ceil", .unary = [](double r) { return std::ceil(r); }},
    {.text = "floor", .unary = [](double r) { return std::floor(r); }},
    {.text = "round", .unary = [](double r) -> double { return toInt(r < 0 ? r - 0.5 : r + 0.5); }},
    {.text = "abs", .unary = [](double r) { return std::abs(r); }},
};

std::optional<double> builtInValue(std::string_view name) {
    if (name == "pi") {
        return std::numbers::pi;
    }
    if (name == "e") {
        return std::numbers::e;
    }
    if (name == "rand") {
        // Uses the low 16 bits, so the value runs from 0 to 1 with both ends included. Each
        // evaluation draws again and advances vdRand.
        return (vdRand() & 0xFFFF) / 65535.0;
    }
    return std::nullopt;
}

constexpr std::string_view operandExpected = "a number, a name or \"(\" is expected";

/// Operator-precedence evaluation in one pass. Every step answers false for a faulty text, and says where
/// and why in `fault`.
class evaluator {
public:
    // Keeps a view of the text and a reference to the function, so both must outlive the
    // evaluator.
    evaluator(std::string_view text, const variableFunc& lookUp)
        : whole(text), rest(text), variable(lookUp) {}

    std::optional<double> run() {
        for (takeRun(blanks); !rest.empty(); takeRun(blanks)) {
            // Whether `operand` holds a value is the whole state of the reader.
            if (!(operand ? readAfterOperand() : readBeforeOperand())) {
                return std::nullopt;
            }
        }
        // Has to come before the test for a missing operand, which a blank text would also fail,
        // but with a position other than 0.
        if (whole.find_first_not_of(blanks) == std::string_view::npos) {
            fault = expressionFaultDef{.position = 0, .reason = "the expression is empty"};
            return std::nullopt;
        }
        // The text ended after an operator, a sign, a function or "(".
        if (!operand) {
            return failAt(whole.size(), std::string(operandExpected));
        }
        reduce(binding::logical);
        // The reduce above stops only at an open parenthesis, so anything left on top is one, and
        // its position is reported.
        if (depth > 0) {
            return failAt(stack[depth - 1].at, "\"(\" is not closed");
        }
        return operand;
    }

    std::optional<expressionFaultDef> fault;

private:
    struct waitingDef {
        const operatorDef* operation;
        double left;
        std::size_t at; ///< Where the operator stands in the text.
    };

    // `rest` is only ever shortened from the front, so the difference in length is the offset.
    [[nodiscard]] std::size_t here() const { return whole.size() - rest.size(); }

    /// Records why reading stopped at `at`, an offset into the text, and answers false (or none).
    std::nullopt_t failAt(std::size_t at, std::string reason) {
        fault = expressionFaultDef{.position = static_cast<int>(at) + 1, .reason = std::move(reason)};
        return std::nullopt;
    }

    bool fail(std::size_t at, std::string reason) {
        std::ignore = failAt(at, std::move(reason));
        return false;
    }

    bool take(std::string_view token) {
        const bool found = rest.starts_with(token);
        rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    std::string_view takeRun(std::string_view characters) {
        // When every character fits, the search gives npos and substr takes all that is left.
        const std::string_view taken = rest.substr(0, rest.find_first_not_of(characters));
        rest.remove_prefix(taken.size());
        return taken;
    }

    // The first match wins, so the order of the table decides: with "<" before "<=", the "=" would
    // be left over.
    const operatorDef* takeOperator(std::span<const operatorDef> table) {
        for (const operatorDef& operation : table) {
            if (take(operation.text)) {
                return &operation;
            }
        }
        return nullptr;
    }

    bool readBeforeOperand() {
        const std::size_t start = here();
        // A minus is always an operator here, so "-3" is 3 with a waiting sign.
        if (const operatorDef* sign = takeOperator(openingSigns)) {
            return push(*sign, start);
        }
        // Tried before the decimal digits, which would otherwise take the 0 and leave the x.
        if (take("0x")) {
            return readNumber(takeRun(hexDigits), std::chars_format::hex, start);
        }
        // run calls this only with text left, so front() is valid. A number must begin with a
        // digit; ".5" goes on to readName and is refused.
        if (rest.front() >= '0' && rest.front() <= '9') {
            return readNumber(takeRun(decimalCharacters), std::chars_format::fixed, start);
        }
        return readName(strToLower(std::string(takeRun(nameCharacters))), start);
    }

    bool readNumber(std::string_view digits, std::chars_format format, std::size_t start) {
        double value = 0;
        // Takes hexadecimal digits without a prefix, which is why the caller has already removed
        // "0x".
        std::from_chars(digits.data(), digits.data() + digits.size(), value, format);
        operand = value;
        return digits.size() <= maxTokenLength ||
               fail(start, fmt::format("a number is longer than {} characters", maxTokenLength));
    }

    bool readName(std::string_view name, std::size_t start) {
        if (name.empty()) {
            return fail(start, std::string(operandExpected));
        }
        if (name.size() > maxTokenLength) {
            return fail(start, fmt::format("a name is longer than {} characters", maxTokenLength));
        }
        // A function leaves `operand` empty, so its argument is read next.
        const auto* function = std::ranges::find(functions, name, &operatorDef::text);
        if (function != std::end(functions)) {
            return push(*function, start);
        }
        // Built-in names come first, so a variable called "e" or "pi" is never looked up. An empty
        // `variable` is not called.
        operand = builtInValue(name);
        if (!operand && variable) {
            operand = variable(name);
        }
        return operand.has_value() || fail(start, fmt::format("\"{}\" is no known name", name));
    }

    bool readAfterOperand() {
        const std::size_t start = here();
        if (take(")")) {
            reduce(binding::logical);
            // Drops the "(" that reduce stopped at and keeps the operand as the value of the
            // group. If none was open, `depth` falls to -1, but the false answer ends the run
            // before it is used.
            return depth-- > 0 || fail(start, "\")\" closes no \"(\"");
        }
        const operatorDef* operation = takeOperator(binaryOperators);
        if (operation == nullptr) {
            return fail(start, "an operator or \")\" is expected");
        }
        // Applying equals before pushing groups from the left: 10-4-3 gives 3, and 2^3^2 gives 64.
        reduce(operation->precedence);
        return push(*operation, start);
    }

    bool push(const operatorDef& operation, std::size_t start) {
        if (depth == maxStackDepth) {
            return fail(start, fmt::format("more than {} operations wait here at once", maxStackDepth));
        }
        // Prefix operators have no left value and store 0, which is not used.
        stack[depth++] = {&operation, operand.value_or(0), start};
        // Makes run expect an operand next.
        operand.reset();
        return true;
    }

    /// Applies the waiting operators that bind at least as tightly as `weakest`.
    void reduce(binding weakest) {
        // Needs a value in `operand`. In 2+3*4, "*" leaves the looser "+" waiting; at the end "*"
        // gives 12 and then "+" gives 14.
        while (depth > 0 && stack[depth - 1].operation->precedence >= weakest) {
            const waitingDef& waiting = stack[--depth];
            operand = waiting.operation->unary ? waiting.operation->unary(*operand)
                                               : waiting.operation->binary(waiting.left, *operand);
        }
    }

    std::string_view whole;
    std::string_view rest;
    const variableFunc& variable;
    std::optional<double> operand;
    // Not initialised; only the entries below `depth` have meaning.
    std::array<waitingDef, maxStackDepth> stack;
    int depth = 0;
};

} // namespace

std::optional<double> evaluate(std::string_view text, const variableFunc& variable) {
    return evaluator(text, variable).run();
}

std::optional<expressionFaultDef> expressionFault(std::string_view text, const variableFunc& variable) {
    evaluator reading(text, variable);
    // The value is dropped, but the text is fully evaluated, so `variable` is called and "rand"
    // draws as in evaluate.
    std::ignore = reading.run();
    return std::move(reading.fault);
}

} // namespace vandrel
