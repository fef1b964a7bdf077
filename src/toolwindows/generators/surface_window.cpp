/*
 * Asks for an expression and a sampling range for each axis, and remembers them from one call to
 * the next. The range fields are static and so keep their text by themselves, even after Cancel.
 * The expression field is made anew for each call, so its text is copied into a static string when
 * the dialog ends. An initial equation overwrites this memory before the dialog opens.
 */
#include "toolwindows/generators/surface_window.h"

#include "gui/dialogs/standard_dialogs.h"
#include "gui/toolkit/modal_dialog.h"
#include "toolwindows/shared_controls.h"

namespace vandrel {

namespace {

constexpr const char* title = "Surface Equation";

/// The fields of one axis. Each must hold a number; a step of 0 is taken for 1.
struct rangeFieldsDef {
    rangeFieldsDef(const char* axis, int y, std::array<numberRuleDef, 3> fieldRules)
        : min(underPrompt(std::string(axis) + " min :", inputLine(30, y, fieldWidth))),
          max(underPrompt(std::string(axis) + " max :", inputLine(170, y, fieldWidth))),
          step(underPrompt(std::string(axis) + " step :", inputLine(310, y, fieldWidth))), rules(fieldRules) {
        // Fills the fields from a default sampleRangeDef, so they hold numbers before anything is
        // typed.
        show({});
    }

    [[nodiscard]] bool accepted() const {
        // The checks run from min to step and stop at the first field that fails.
        return numberAccepted(title, min.text, rules[0], false) &&
               numberAccepted(title, max.text, rules[1], false) &&
               numberAccepted(title, step.text, rules[2], false);
    }

    void show(const sampleRangeDef& range) {
        min.setFloat(range.min);
        max.setFloat(range.max);
        step.setFloat(range.step);
    }

    [[nodiscard]] sampleRangeDef typed() const {
        return {min.floatValue(), max.floatValue(), step.floatValue()};
    }

    inputObjDef min;
    inputObjDef max;
    inputObjDef step;
    // In the order min, max, step, by which accepted() indexes them.
    std::array<numberRuleDef, 3> rules;
};

} // namespace

std::optional<equation3dDef> surfaceEquationWinOpen(const equation3dDef* initial) {
    static std::string rememberedExpression;
    static rangeFieldsDef x("x", 90,
                            {{{.what = "The x min"}, {.what = "The x max"}, {.what = "The x step"}}});
    static rangeFieldsDef y("y", 150,
                            {{{.what = "The y min"}, {.what = "The y max"}, {.what = "The y step"}}});

    if (initial != nullptr) {
        rememberedExpression = initial->expression;
        x.show(initial->x);
        y.show(initial->y);
    }
    bool accepted = false;
    // The lambda needs no capture because x and y are static.
    buttonObjDef ok = okButton(buttonPlace(20, 200), accepted, [] { return x.accepted() && y.accepted(); });
    buttonObjDef cancel = cancelButton(buttonPlace(110, 200));
    // Takes Ok's callback for its own, so `ok` has to be built first.
    inputObjDef expression =
        following(follows::width,
                  labelledInput("z =", 10, 20, inputLine(50, 14, 400, rememberedExpression, ok.callback)));
    expression.head.height = 31;

    graphWinDef window;
    addObjects(window, expression, x.min, x.max, x.step, y.min, y.max, y.step, ok, cancel);
    runDialog(window, title, 520, 230);

    // Stored before the test for Cancel, so a cancelled expression also comes back next time.
    rememberedExpression = expression.text;
    if (!accepted) {
        return std::nullopt;
    }
    return equation3dDef{.expression = expression.text, .x = x.typed(), .y = y.typed()};
}

} // namespace vandrel
