#pragma once

#include "gui/toolkit/graph_obj.h"

#include <string>
#include <vector>

namespace vandrel {

/// A toggle with a round indicator. It flips, then calls back, on every release that reaches it.
struct radioObjDef {
    graphObjDef head;
    std::string label;
    bool state = false;
    callbackFunc<> callback;
};

void radioDraw(radioObjDef& radio);
loopAction radioEvent(radioObjDef& radio, const eventDef& event);

template <>
inline constexpr objectKindDef<radioObjDef> objectKind<radioObjDef> = {radioDraw, radioEvent};

/// Freely placed radios of which one is on. The owner puts `radios` into its window with `addEach`.
class radioGroup {
public:
    /// `chosen` gets the index of the radio clicked, also when that one was on already.
    radioGroup(std::vector<radioObjDef> members, int initial, const callbackFunc<int>& chosen = {});
    radioGroup(const radioGroup&) = delete;
    radioGroup& operator=(const radioGroup&) = delete;

    [[nodiscard]] int selected() const { return current; }

    /// Turns that radio on and the others off, and shows it. Calls nothing back.
    void select(int index);

    std::vector<radioObjDef> radios;

private:
    int current = 0;
};

/// One choice among rows of radios, framed when it has a title. The owner reads `selected`.
struct optionObjDef {
    graphObjDef head;
    std::string title;
    std::vector<std::string> labels;
    int selected = 0;
};

void optionDraw(optionObjDef& option);
loopAction optionEvent(optionObjDef& option, const eventDef& event);

template <>
inline constexpr objectKindDef<optionObjDef> objectKind<optionObjDef> = {optionDraw, optionEvent};

} // namespace vandrel
