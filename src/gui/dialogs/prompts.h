#pragma once

// Questions whose answers are numbers. Anything unreadable is 0, and there is no Cancel:
//
//     const auto [dx, dy] = askFloats("Move", {{"dx :", 0}, {"dy :", 0}});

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
};

[[nodiscard]] inline int askInt(const std::string& title, const std::string& prompt,
                                const defaultTextDef& initial) {
    return typedInt(askString(title, prompt, initial.text));
}

[[nodiscard]] inline float askFloat(const std::string& title, const std::string& prompt,
                                    const defaultTextDef& initial) {
    return typedFloat(askString(title, prompt, initial.text));
}

/// Asks all questions in one dialog and gives `read(text)` of each answer.
template <std::size_t count, class Read>
[[nodiscard]] auto askEach(const std::string& title, const questionDef (&questions)[count], Read read) {
    std::array<multiStringDef, count> entries;
    std::ranges::transform(questions, entries.begin(), [](const questionDef& question) {
        return multiStringDef{.label = question.label, .value = question.initial.text};
    });
    askMultipleStrings(title, entries);
    std::array<std::decay_t<decltype(read(std::string()))>, count> answers;
    std::ranges::transform(entries, answers.begin(), read, &multiStringDef::value);
    return answers;
}

template <std::size_t count>
[[nodiscard]] std::array<int, count> askInts(const std::string& title,
                                             const questionDef (&questions)[count]) {
    return askEach(title, questions, typedInt);
}

template <std::size_t count>
[[nodiscard]] std::array<float, count> askFloats(const std::string& title,
                                                 const questionDef (&questions)[count]) {
    return askEach(title, questions, typedFloat);
}

/// For answers of mixed types.
template <std::size_t count>
[[nodiscard]] std::array<std::string, count> askTexts(const std::string& title,
                                                      const questionDef (&questions)[count]) {
    return askEach(title, questions, std::identity());
}

} // namespace vandrel
