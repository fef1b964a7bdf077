#include "modeler/windows/about_window.h"

#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/button.h"
#include "gui/widgets/labels.h"

namespace vandrel {

void edit3dAboutWinOpen() {
    // The compiler takes the date from SOURCE_DATE_EPOCH when that is set.
    textObjDef banner = {
        .head = {.y = 10, .x = 10, .width = 230, .height = 100, .resizeFlags = follows::width},
        .text = "Vandrel\nby the Vandrel developers\ncompiled : " __DATE__ ", " __TIME__};
    buttonObjDef close = closeButton({.y = 120, .x = 20, .width = 70, .height = buttonHeight}, "Close");
    graphWinDef window;
    addObjects(window, banner, close);
    runDialog(window, "Vandrel About", 250, 150);
}

} // namespace vandrel
