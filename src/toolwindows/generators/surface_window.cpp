#include "toolwindows/generators/surface_window.h"

#include "gui/toolkit/modal_dialog.h"
#include "toolwindows/shared_controls.h"

namespace vandrel {

namespace {

/// The fields of one axis.
struct rangeFieldsDef {
    rangeFieldsDef(const std::string& axis, int y)
        : min(underPrompt(axis + " min :", inputLine(30, y, fieldWidth))),
          max(underPrompt(axis + " max :", inputLine(170, y, fieldWidth))),
          step(underPrompt(axis + " step :", inputLine(310, y, fieldWidth))) {
        show({});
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
};

} // namespace

std::optional<equation3dDef> surfaceEquationWinOpen(const equation3dDef* initial) {
    static std::string rememberedExpression;
    static rangeFieldsDef x("x", 90);
    static rangeFieldsDef y("y", 150);

    if (initial != nullptr) {
        rememberedExpression = initial->expression;
        x.show(initial->x);
        y.show(initial->y);
    }
    bool accepted = false;
    buttonObjDef ok = okButton(buttonPlace(20, 200), accepted);
    buttonObjDef cancel = cancelButton(buttonPlace(110, 200));
    inputObjDef expression =
        following(follows::width,
                  labelledInput("z =", 10, 20, inputLine(50, 14, 400, rememberedExpression, ok.callback)));
    expression.head.height = 31;

    graphWinDef window;
    addObjects(window, expression, x.min, x.max, x.step, y.min, y.max, y.step, ok, cancel);
    runDialog(window, "Surface Equation", 520, 230);

    rememberedExpression = expression.text;
    if (!accepted) {
        return std::nullopt;
    }
    return equation3dDef{.expression = expression.text, .x = x.typed(), .y = y.typed()};
}

} // namespace vandrel
