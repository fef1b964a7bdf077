#pragma once

// Questions whose answers are numbers. There is no Cancel. Anything unreadable is 0, unless the question
// has a rule: then an answer that breaks it is refused, with what the field accepts, and the dialog stays
// open.
//
//     const auto [dx, dy] = askFloats("Move", {{"dx :", 0}, {"dy :", 0}});
//     const float threshold = askFloat("Blob", "Threshold :", 1, nonZeroRule("The threshold"));

#include "base/core/numbers.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/widgets/input.h"

#include <array>

namespace vandrel {

/// The default of a question: a number, or a text such as "1.0" that is shown as it stands.
struct defaultTextDef {
    defaultTextDef(int value) : text(numberText(value)) {}
    defaultTextDef(double value) : text(numberText(value)) {}
    defaultTextDef(const char* value) : text(value) {}
    defaultTextDef(std::string value) : text(std::move(value)) {}

    std::string text;
};

struct questionDef {
    std::string label;
    defaultTextDef initial;
    numberRuleDef rule = {};
};

[[nodiscard]] inline int askInt(const std::string& title, const std::string& prompt,
                                const defaultTextDef& initial, const numberRuleDef& rule = {}) {
    const std::string typed = askString(title, prompt, initial.text, [&](const std::string& text) {
        return numberAccepted(title, text, rule, true);
    });
    return checkedInt(typed, rule).value_or(0);
}

[[nodiscard]] inline float askFloat(const std::string& title, const std::string& prompt,
                                    const defaultTextDef& initial, const numberRuleDef& rule = {}) {
    const std::string typed = askString(title, prompt, initial.text, [&](const std::string& text) {
        return numberAccepted(title, text, rule, false);
    });
    return checkedFloat(typed, rule).value_or(0.0F);
}

/// Asks all questions in one dialog and gives `read(text)` of each answer. Where `whole` is given, the
/// answers are held to the questions' rules as whole numbers or as numbers.
template <std::size_t count, class Read>
[[nodiscard]] auto askEach(const std::string& title, const questionDef (&questions)[count], Read read,
                           std::optional<bool> whole = std::nullopt) {
    std::array<multiStringDef, count> entries;
    const auto fillDefaults = [&] {
        std::ranges::transform(questions, entries.begin(), [](const questionDef& question) {
            return multiStringDef{.label = question.label, .value = question.initial.text};
        });
    };
    fillDefaults();
    const bool accepted = askMultipleStrings(title, entries, [&](std::span<const multiStringDef> typed) {
        for (std::size_t index = 0; whole && index < count; ++index) {
            if (!numberAccepted(title, typed[index].value, questions[index].rule, *whole)) {
                return false;
            }
        }
        return true;
    });
    if (!accepted) {
        // The program closes over the dialog: the command must not go on with values that were refused.
        fillDefaults();
    }
    std::array<std::decay_t<decltype(read(std::string()))>, count> answers;
    std::ranges::transform(entries, answers.begin(), read, &multiStringDef::value);
    return answers;
}

template <std::size_t count>
[[nodiscard]] std::array<int, count> askInts(const std::string& title,
                                             const questionDef (&questions)[count]) {
    return askEach(title, questions, typedInt, true);
}

template <std::size_t count>
[[nodiscard]] std::array<float, count> askFloats(const std::string& title,
                                                 const questionDef (&questions)[count]) {
    return askEach(title, questions, typedFloat, false);
}

/// For answers of mixed types. A question with a rule is held to it as a number.
template <std::size_t count>
[[nodiscard]] std::array<std::string, count> askTexts(const std::string& title,
                                                      const questionDef (&questions)[count]) {
    return askEach(title, questions, std::identity(), false);
}

} // namespace vandrel
