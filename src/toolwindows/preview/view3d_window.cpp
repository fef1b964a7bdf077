/*
 * Shows the preview with an Ok button in a modal dialog and carries the draw type over to the next
 * opening.
 */
#include "toolwindows/preview/view3d_window.h"

#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/button.h"
#include "toolwindows/preview/view3d.h"

namespace vandrel {

void view3dWinOpen(const std::vector<obj3dDef*>& objects, const std::vector<light3dDef>& lights) {
    static previewDrawType rememberedDrawType = previewDrawType::textured;

    // The view uses its first light, so reversing the list makes the caller's last light the
    // effective one.
    view3dDef view = {.head = {.y = 10, .x = 10, .width = 400, .height = 400},
                      .lights = {lights.rbegin(), lights.rend()},
                      .objects = {objects.rbegin(), objects.rend()},
                      .drawType = rememberedDrawType};
    // From z = 150 the camera looks down the z axis at the origin.
    view3dResetMatrix(view, {0, 0, 150}, {0, 0, -1});
    buttonObjDef ok = closeButton({.y = 420, .x = 10, .width = 70, .height = buttonHeight}, "Ok");

    graphWinDef window;
    addObjects(window, view, ok);
    runDialog(window, "view", 420, 470);
    rememberedDrawType = view.drawType;
}

} // namespace vandrel
