/*
 * Shows a terrain from a moving viewpoint in a modal window. Each drawing renders a frame from the
 * viewer's present state; a key found in the table moves the viewer and asks for the next drawing.
 * There is no timer, so the picture changes only by key.
 */
#include "toolwindows/terrain/voxel_window.h"

#include "generators/terrain/voxel_view.h"
#include "gui/graphics/screen_image.h"
#include "gui/toolkit/modal_dialog.h"
#include "toolwindows/shared_controls.h"

namespace vandrel {

namespace {

struct voxelKeyDef {
    keyCode key = 0;
    voxelMove move = voxelMove::forward;
};

constexpr voxelKeyDef voxelKeys[] = {
    {keys::left, voxelMove::turnLeft},
    {keys::right, voxelMove::turnRight},
    {'a', voxelMove::rise},
    {'z', voxelMove::sink},
    {keys::pageUp, voxelMove::tiltUp},
    {keys::pageDown, voxelMove::tiltDown},
    {keys::up, voxelMove::forward},
    {keys::down, voxelMove::back},
};

} // namespace

void voxelWinOpen(const heightfieldDef& field) {
    // Without a viewer there is nothing to show, so no window opens.
    std::optional<drawVoxelDef> viewer = newDrawVoxel(field);
    if (!viewer) {
        return;
    }
    userObjDef view = {.head = {.y = 10, .x = 10, .width = voxelViewWidth, .height = voxelViewHeight}};
    // Set after `view` exists because the callbacks refer to it. They also hold `viewer` by
    // reference, which is sound as both outlive the dialog.
    view.draw = [&] { putImage(canvasToImage(*renderVoxelFrame(*viewer)), view.head.x, view.head.y); };
    view.event = [&](const eventDef& event) {
        // The search runs for events of any type, but its result counts only for a key event. A
        // key outside the table gives the end of the array, which must not be read.
        const auto* row = std::ranges::find(voxelKeys, event.key, &voxelKeyDef::key);
        if (event.type == eventType::key && row != std::end(voxelKeys)) {
            moveVoxelViewer(*viewer, row->move);
            objDraw(view);
        }
    };
    buttonObjDef close = closeButton(buttonPlace(20, 260), "Close");

    graphWinDef window;
    addObjects(window, view, close);
    runDialog(window, "Voxel", 340, 290);
}

} // namespace vandrel
