/*
 * Builds a modal window with one button for each choice and returns the index of the button
 * pressed. Each button's callback writes its index into a local of the function and then stops the
 * dialog loop.
 */
#include "modeler/windows/button_chooser.h"

#include "base/core/numbers.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/button.h"
#include "gui/widgets/labels.h"

namespace vandrel {

int chooseByButton(std::string_view title, std::string prompt, std::initializer_list<choiceDef> choices) {
    // Stays 0, the first choice, if the dialog ends without a button press.
    int chosen = 0;
    promptObjDef question = promptAt(10, 10, std::move(prompt));
    std::vector<buttonObjDef> buttons;
    for (const choiceDef& choice : choices) {
        const int index = countOf(buttons);
        // Buttons stand 70 pixels apart: the fourth spans x = 220 to 270, while a fifth would
        // start at 290, outside the window's width of 280.
        buttons.push_back({.head = {.y = 40, .x = 10 + 70 * index, .width = 50, .height = 35},
                           .label = choice.label,
                           .icon = choice.icon != nullptr ? *iconRaster(*choice.icon) : rasterDef(),
                           .callback = [&chosen, index] {
                               chosen = index;
                               return loopAction::stop;
                           }});
    }
    graphWinDef window;
    addObject(window, question);
    addEach(window, buttons);
    runDialog(window, title, 280, 95);
    return chosen;
}

} // namespace vandrel
