/*
 * Offers choices in two ways. Radio objects flip on release and call back, and a group makes
 * several of them exclusive by giving each a callback that switches the others off. An option is
 * instead a single object that keeps only the selected index: its rows are temporary radios built
 * for drawing, and events are matched against the same row geometry.
 */
#include "gui/widgets/radio.h"

#include "base/core/numbers.h"
#include "gui/widgets/button.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/paint.h"

namespace vandrel {

namespace {

// The circle is as wide as the radio is high, and 3 pixels separate it from the label.
graphObjDef labelBox(const graphObjDef& radio) {
    const int indent = radio.height + 3;
    return {.y = radio.y, .x = radio.x + indent, .width = radio.width - indent, .height = radio.height};
}

// A title moves the rows 15 pixels down and 5 in from each side. With a line height of 16, row 2
// of a titled option at y 100 lies at 100 + 15 + 2 * 29 = 173.
graphObjDef optionRow(const optionObjDef& option, int index) {
    const bool framed = !option.title.empty();
    const int margin = framed ? 5 : 0;
    return {.y = option.head.y + (framed ? 15 : 0) + index * (lineHeight + 13),
            .x = option.head.x + margin,
            .width = option.head.width - 2 * margin,
            .height = lineHeight + 3};
}

} // namespace

void radioDraw(radioObjDef& radio) {
    fillBox(radio.head, faceColor);
    if (!radio.label.empty()) {
        buttonObjDef face{.head = labelBox(radio.head), .label = radio.label, .pressed = radio.state};
        buttonDraw(face);
    }
    const int radius = radio.head.height / 2;
    const int centreX = radio.head.x + radius;
    const int centreY = radio.head.y + radius;
    setColor(colors::white);
    putArcEllipse(centreX, centreY, radius, radius, 45, 225);
    setColor(colors::black);
    // Continues where the white half ended: 405 is 45 degrees one full turn on, which closes the
    // circle.
    putArcEllipse(centreX, centreY, radius, radius, 225, 405);
    setColor(radio.state ? colors::red : colors::black);
    putDisc(centreX, centreY, radius - 3, radius - 3);
}

loopAction radioEvent(radioObjDef& radio, const eventDef& event) {
    if (event.type != eventType::release) {
        return loopAction::proceed;
    }
    // In a group, a release on the selected member turns it off for a moment; the group's callback
    // then selects it again.
    radio.state = !radio.state;
    objDraw(radio);
    return radio.callback();
}

radioGroup::radioGroup(std::vector<radioObjDef> members, int initial, const callbackFunc<int>& chosen)
    : radios(std::move(members)), current(initial) {
    for (int index = 0; index < countOf(radios); ++index) {
        radios[index].state = index == initial;
        // The callback holds the group's address, so it works only while the group stays alive and
        // in place. It selects first, so `chosen` already finds the new state.
        radios[index].callback = [this, index, chosen] {
            select(index);
            return chosen(index);
        };
    }
}

// Sets and redraws the members without calling `chosen`.
void radioGroup::select(int index) {
    current = index;
    for (int other = 0; other < countOf(radios); ++other) {
        radios[other].state = other == index;
        objDraw(radios[other]);
    }
}

void optionDraw(optionObjDef& option) {
    if (!option.title.empty()) {
        groupObjDef frame{.head = option.head, .label = option.title};
        groupDraw(frame);
    }
    for (int index = 0; index < countOf(option.labels); ++index) {
        radioObjDef row{.head = optionRow(option, index),
                        .label = option.labels[index],
                        .state = index == option.selected};
        radioDraw(row);
    }
}

loopAction optionEvent(optionObjDef& option, const eventDef& event) {
    for (int index = 0; index < countOf(option.labels); ++index) {
        // Only the label part of a row responds, not its circle. Rows are 10 pixels apart, so at
        // most one can match.
        if (index != option.selected && labelBox(optionRow(option, index)).contains(event.x, event.y)) {
            option.selected = index;
            objDraw(option);
        }
    }
    return loopAction::proceed;
}

} // namespace vandrel
