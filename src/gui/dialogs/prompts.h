#pragma once

// Questions whose answers are numbers. There is no Cancel. Anything unreadable is 0, unless the question
// has a rule: then an answer that breaks it is refused, with what the field accepts, and the dialog stays
// open. A dialog that the program closes over gives the defaults.
//
//     const auto [dx, dy] = askFloats("Move", {{"dx :", 0}, {"dy :", 0}});
//     const float threshold = askFloat("Blob", "Threshold :", 1, nonZeroRule("The threshold"));

#include "base/core/numbers.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/widgets/input.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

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

/// The texts that answer `questions`. Where `whole` is given, each is held to its question's rule as a whole
/// number or as a number. `ask(entries, acceptable)` runs the dialog over the entries and tells whether Ok
/// ended it: where the program closes over the dialog, the answers are the defaults, so that no command goes
/// on with a text that was refused or never confirmed.
template <std::size_t count, class Ask>
[[nodiscard]] std::array<multiStringDef, count> answeredTexts(const std::string& title,
                                                              const questionDef (&questions)[count],
                                                              std::optional<bool> whole, Ask ask) {
    std::array<multiStringDef, count> entries;
    const auto fillDefaults = [&] {
        std::ranges::transform(questions, entries.begin(), [](const questionDef& question) {
            return multiStringDef{.label = question.label, .value = question.initial.text};
        });
    };
    fillDefaults();
    const auto acceptable = [&](std::span<const multiStringDef> typed) {
        for (std::size_t index = 0; whole && index < count; ++index) {
            if (!numberAccepted(title, typed[index].value, questions[index].rule, *whole)) {
                return false;
            }
        }
        return true;
    };
    if (!ask(std::span<multiStringDef>(entries), acceptable)) {
        fillDefaults();
    }
    return entries;
}

/// The answer to one question asked on a line of its own, as `askString` asks it.
[[nodiscard]] inline std::string askLine(const std::string& title, const questionDef& question, bool whole) {
    const questionDef questions[] = {question};
    const auto askOne = [&](std::span<multiStringDef> entries, const auto& acceptable) {
        multiStringDef& entry = entries.front();
        bool accepted = false;
        entry.value = askString(title, entry.label, entry.value, [&](const std::string& text) {
            const multiStringDef typed = {.label = entry.label, .value = text};
            accepted = acceptable(std::span(&typed, 1));
            return accepted;
        });
        return accepted;
    };
    return answeredTexts(title, questions, whole, askOne).front().value;
}

[[nodiscard]] inline int askInt(const std::string& title, const std::string& prompt,
                                const defaultTextDef& initial, const numberRuleDef& rule = {}) {
    return typedInt(askLine(title, {prompt, initial, rule}, true));
}

[[nodiscard]] inline float askFloat(const std::string& title, const std::string& prompt,
                                    const defaultTextDef& initial, const numberRuleDef& rule = {}) {
    return typedFloat(askLine(title, {prompt, initial, rule}, false));
}

/// Asks all questions in one dialog and gives `read(text)` of each answer. Where `whole` is given, the
/// answers are held to the questions' rules as whole numbers or as numbers.
template <std::size_t count, class Read>
[[nodiscard]] auto askEach(const std::string& title, const questionDef (&questions)[count], Read read,
                           std::optional<bool> whole = std::nullopt) {
    const auto askAll = [&](std::span<multiStringDef> entries, const auto& acceptable) {
        return askMultipleStrings(title, entries, acceptable);
    };
    const std::array<multiStringDef, count> entries = answeredTexts(title, questions, whole, askAll);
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
