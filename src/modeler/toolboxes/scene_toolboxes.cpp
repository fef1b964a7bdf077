// The Camera and Light toolboxes, and that of the architecture plan.

#include "base/io/operation_log.h"
#include "document/editing/selection_geometry.h"
#include "editview/interaction/feedback.h"
#include "modeler/icons/tool_icons.h"
#include "modeler/main_window/modeler.h"
#include "modeler/toolboxes/tool_tables.h"

namespace vandrel {
namespace {

using enum actionCode;

// Turns the camera toward the centre of the selection without moving it. The message and the log
// show the stored direction, whether or not it changed.
void cameraToCenterCallback(edit3dDef& document) {
    vector3dDef& direction = document.camera.direction;
    const vector3dDef toward = vectorNorm(computeBarycenter(document) - document.camera.position);
    // A centre that coincides with the camera gives no direction to normalize. The zero test alone
    // would let a NaN through, since NaN compares unequal to zero, hence isFinite.
    if (toward != vector3dDef{} && isFinite(toward)) {
        direction = toward;
    }
    modeler3dEdit("camera dir:\n" + coordinateLines(direction));
    addVectorModelerLogFile("camera : to center, dir = ", direction);
}

constexpr toolFuncDef cameraRows[] = {
    {.icon = &i_mv_cam, .help = "Move and point the camera"},
    {.icon = &i_cam_to,
     .help = "Point the camera toward the selected part",
     .callback = cameraToCenterCallback},
};

// These rows have no callback; choosing one just switches the action.
constexpr toolFuncDef lightRows[] = {
    {.icon = &i_mv_lt, .help = "Move a light", .action = lightMove},
    {.icon = &i_light, .help = "Add Lights", .action = lightAdd},
    {.icon = &i_del_lt, .help = "Remove Lights", .action = lightDelete},
};

constexpr toolFuncDef architectureRows[] = {
    {.icon = &i_select},
    {},
    {.icon = &i_ok, .action = objectSelect},
    {.icon = &i_cancel, .action = objectSelect},
};

} // namespace

// A constexpr variable has internal linkage by default; the extern declaration in tool_tables.h is
// what lets other sources link to it.
constexpr toolTableDef camera3dFunc = cameraRows;
constexpr toolTableDef light3dFunc = lightRows;
constexpr toolTableDef architecture3dFunc = architectureRows;

} // namespace vandrel
