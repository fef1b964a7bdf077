/*
 * Closes whatever tool is open by running the cancel function that belongs to the current action
 * code. A table maps ranges of codes to cancel functions and marks the modes that hold a mesh or
 * its indices. Both public functions work from that table and from document.action, which the
 * cancel functions change as they go.
 */
#include "modeler/toolboxes/open_tool.h"

#include "modeler/toolboxes/blob_toolbox.h"
#include "modeler/toolboxes/deform_toolbox.h"
#include "modeler/toolboxes/face_toolbox.h"
#include "modeler/toolboxes/patch_toolbox.h"
#include "modeler/toolboxes/path_toolboxes.h"
#include "modeler/toolboxes/plane_pick.h"

namespace vandrel {

namespace {

using enum actionCode;

void endAnimating(edit3dDef& document) {
    // Animation modes can be open with no object set; then there is no pose to end and just the
    // mode changes.
    if (document.animation.object != nullptr) {
        editObj3dEndPose(*document.animation.object);
    }
    document.action = boneSelect;
}

void returnToObjects(edit3dDef& document) {
    document.ghost.reset();
    document.action = objectSelect;
}

void returnToVertices(edit3dDef& document) {
    document.action = vertexSelect;
}

struct subModeDef {
    // Both ends belong to the range, as rows for a single mode repeat the same code. A new action
    // code must be placed in the enumeration with these ranges in mind.
    actionCode first;
    actionCode last;
    void (*cancel)(edit3dDef&);
    bool holdsMesh = false; ///< It has a mesh half changed, or keeps numbers of faces or vertices.
};

// A sub-mode stands before the one that its Cancel can lead to.
constexpr subModeDef subModes[] = {
    {.first = path2dMove, .last = path2dDelete, .cancel = path2dCancelCallback},
    {.first = path3dMove, .last = path3dDelete, .cancel = poly3dCancelCallback},
    {.first = blobSelect, .last = blobDuplicate, .cancel = blobCancelCallback},
    {.first = planePick, .last = planePick, .cancel = selFaceCancelCallback, .holdsMesh = true},
    {.first = patchSelect, .last = patchLast, .cancel = bezierPatchCancelCallback},
    {.first = faceEdgeAdd, .last = faceEdgeRegular, .cancel = faceAddPolyCancelCallback, .holdsMesh = true},
    {.first = deformSelect, .last = deformMove, .cancel = deformCancelCallback, .holdsMesh = true},
    {.first = mirrorSelect, .last = mirrorThickness, .cancel = returnToObjects, .holdsMesh = true},
    {.first = vertexNormals, .last = vertexNormals, .cancel = returnToVertices, .holdsMesh = true},
    {.first = ghostEllipse, .last = ghostEllipse, .cancel = returnToObjects},
    {.first = ghostRectangle, .last = ghostRectangle, .cancel = returnToObjects},
    {.first = architecturePlan, .last = architecturePlan, .cancel = returnToObjects},
    {.first = pose, .last = playback, .cancel = endAnimating, .holdsMesh = true},
};

} // namespace

void endOpenTool(edit3dDef& document) {
    for (const subModeDef& mode : subModes) {
        // The action is read afresh for each row, so one pass can close nested tools. A 3D path
        // opened from the blob tool is cancelled to blobSelect, and the next row then cancels the
        // blob.
        if (isBetween(document.action, mode.first, mode.last)) {
            mode.cancel(document);
        }
    }
}

void endToolThatHoldsMesh(edit3dDef& document) {
    // The flag decides just whether to act: deformMove ends its tool, path2dAdd leaves its editor
    // open.
    if (std::ranges::any_of(subModes, [&](const subModeDef& mode) {
            return mode.holdsMesh && isBetween(document.action, mode.first, mode.last);
        })) {
        endOpenTool(document);
    }
}

} // namespace vandrel
