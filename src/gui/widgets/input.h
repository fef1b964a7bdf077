#pragma once

#include "gui/toolkit/graph_obj.h"

#include <string>
#include <string_view>

namespace vandrel {

constexpr int maxInputLength = 1023;

/// What an input line keeps of `text`: the whole characters that fit in `maxInputLength` bytes.
[[nodiscard]] std::string_view inputPart(std::string_view text);

/// One line of text. It takes keys while the pointer is over it, and calls back on RETURN.
struct inputObjDef {
    graphObjDef head;
    std::string text;
    bool active = true; ///< An inactive line only shows its text.
    callbackFunc<> callback;
    int firstShown = 0;
    int cursor = 0;

    /// A prompt that belongs to the line, and its corner relative to the line's.
    std::string label;
    int labelOffsetX = 0;
    int labelOffsetY = 0;

    /// These show the new text at once when the line's window is open.
    void setText(std::string_view newText);
    void setInt(int value);
    void setFloat(float value);

    /// Anything unreadable is 0.
    [[nodiscard]] int intValue() const;
    [[nodiscard]] float floatValue() const;
};

/// The height of every input line.
[[nodiscard]] int inputHeight();

void inputDraw(inputObjDef& input);
loopAction inputEvent(inputObjDef& input, const eventDef& event);

template <>
inline constexpr objectKindDef<inputObjDef> objectKind<inputObjDef> = {inputDraw, inputEvent};

[[nodiscard]] inputObjDef inputLine(int x, int y, int width, std::string_view text = {},
                                    callbackFunc<> callback = {});

/// `line` with a prompt whose corner is at (labelX, labelY) of the window:
///
///     inputObjDef radius = labelledInput("radius :", 10, 14, inputLine(80, 10, 60, numberText(2.5)));
[[nodiscard]] inputObjDef labelledInput(std::string label, int labelX, int labelY, inputObjDef line);

} // namespace vandrel
