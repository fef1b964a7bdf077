/*
 * Offers four buttons and casts the pressed index to duplicateKind, so the choices must stand in
 * the enum's order.
 */
#include "modeler/windows/duplicate_chooser.h"

#include "modeler/icons/tool_icons.h"
#include "modeler/windows/button_chooser.h"

namespace vandrel {

duplicateKind duplicate3dWinOpen() {
    return static_cast<duplicateKind>(chooseByButton(
        "Duplicate Type", "Duplicate :", {{&i_cirdup}, {&i_recdup}, {&i_adpoly}, {.label = "Hand"}}));
}

} // namespace vandrel
