#pragma once

#include "support/gui/gui_driver.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace vandrel {

/// What no input field may crash or hang on.
constexpr const char* badAnswers[] = {"", "0", "-1", "abc", "1e39", "nan", "99999999999"};

/// Types over the first fields of a dialog and presses its Ok.
void answerDialog(guiDriver& gui, std::initializer_list<std::string_view> answers = {});

/// Answers a dialog that may refuse its answers and stay open: then closes the refusal box and answers again
/// with `accepted`. Gives the words of the refusal; empty when there was none.
std::string answerRefusable(guiDriver& gui, std::initializer_list<std::string_view> answers,
                            std::initializer_list<std::string_view> accepted);

/// Answers a dialog that must refuse the answers and stay open: gives the words of the refusal titled
/// `title`, which Ok then closes. The test fails where the dialog took them.
std::string refusalOf(guiDriver& gui, std::initializer_list<std::string_view> answers,
                      std::string_view title);

/// The words of a typed number's refusal: what was typed, then what the field accepts.
[[nodiscard]] std::string numberRefusal(std::string_view typed, std::string_view accepts);

/// Every float, as a refusal words it.
constexpr std::string_view anyFloat = "from -3.4028235e38 to 3.4028235e38";

/// The words of a refused number that no float holds, in a field of `what` that takes `range`: `anyFloat`,
/// or "of at most 3.4028235e38" where the field has only a low bound.
[[nodiscard]] std::string tooLargeRefusal(std::string_view typed, std::string_view what,
                                          std::string_view range = anyFloat);

/// Types `text` into every field that takes input, and gives each a RETURN when `withReturn` is set.
void fillEveryInput(guiDriver& gui, std::string_view text, bool withReturn = false);

/// A tool of the window's first tool group.
void clickTool(guiDriver& gui, int index);
void clickTool(guiDriver& gui, std::string_view label);

void chooseMenuItem(guiDriver& gui, std::string_view menuLabel, std::string_view itemLabel);

/// What the window's n-th input line shows.
[[nodiscard]] std::string inputText(const guiDriver& gui, int index);

/// The words of the newest window, a warning box, which Ok then closes. Empty, and nothing is pressed, when
/// the newest window is not titled `title`.
[[nodiscard]] std::string readWarning(guiDriver& gui, std::string_view title);

/// How many pixels of the window have the colour.
[[nodiscard]] int countPixels(const guiDriver& gui, rgbValue color);

} // namespace vandrel
