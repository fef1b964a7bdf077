#pragma once

// The modal dialogs that ask for texts or a choice.

#include "base/core/numbers.h"
#include "base/io/file_reason.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

/// What the line holds when Ok or RETURN ends the dialog. There is no Cancel. Where `acceptable` refuses
/// the text (and says why), the dialog stays open.
[[nodiscard]] std::string askString(const std::string& title, const std::string& prompt,
                                    std::string_view defaultText,
                                    const std::function<bool(const std::string&)>& acceptable = {});

struct multiStringDef {
    std::string label;
    std::string value;
};

/// Lets the user edit every value in place. There is no Cancel. Where `acceptable` refuses the values (and
/// says why), the dialog stays open. False when the dialog ended other than by Ok, as when the program
/// closes: the values are then as the user left them, refused or not.
[[nodiscard]] bool
askMultipleStrings(const std::string& title, std::span<multiStringDef> entries,
                   const std::function<bool(std::span<const multiStringDef>)>& acceptable = {});

/// The button pressed: 1, 2 or 3. An empty label ends the buttons; without any, -1 and nothing is shown.
int displayWarningMsg(const std::string& title, const std::string& message, const std::string& button1 = "Ok",
                      const std::string& button2 = {}, const std::string& button3 = {});

/// Tells that what was asked was not done: `refused` says what, and `why`, on a line of its own, says why
/// (with the limit, where there is one). One button, "Ok"; the caller keeps the user where they were.
void warnRefused(const std::string& title, std::string_view refused, std::string_view why = {});

/// Whether `text` keeps `rule` (`checkedInt` where `whole`, else `checkedFloat`). If not, the user is told
/// why (`ruleRefusal`), under `title`.
[[nodiscard]] bool numberAccepted(const std::string& title, std::string_view text, const numberRuleDef& rule,
                                  bool whole);

/// Whether a picture of this size may be made (`imageSizeFits`). If not, the user is told why, under `title`.
[[nodiscard]] bool imageSizeAccepted(const std::string& title, std::int64_t width, std::int64_t height);

/// The one way to warn that a file could not be read or written: `message` with `path` in the place of its
/// "{}", or followed by `path` on a line of its own where it has none, then why.
void warnFileFailed(const std::string& title, const std::string& message, const std::string& path,
                    const fileReasonDef& why);

/// Warns that the file at `path` could not be read: "Loading failed :", the path, and why.
void warnLoadingFailed(const std::string& title, const std::string& path, const fileReasonDef& why);

/// Warns that the file at `path` could not be written: "Saving failed :", the path, and why.
void warnSavingFailed(const std::string& title, const std::string& path, const fileReasonDef& why);

/// The entry chosen with the first button or by a second click; none after the second button. A button with
/// an empty label is left out.
[[nodiscard]] std::optional<int> selectWinOpen(const std::string& title, const std::string& acceptLabel,
                                               const std::string& cancelLabel,
                                               std::vector<std::string> texts);

} // namespace vandrel
