/*
 * Runs the Bezier patch tool on the state in document.patchTool: the patch itself, the two meshes
 * drawn from it and the choice of view. Commands change or replace the patch and then rebuild both
 * meshes, so that the display follows it. The tool is entered through startPatchTool and left
 * through the cancel callback, which discards the patch.
 */
#include "modeler/toolboxes/patch_toolbox.h"

#include "geometry/patches/patch_builders.h"
#include "geometry/patches/patch_meshes.h"
#include "gui/dialogs/prompts.h"
#include "modeler/icons/tool_icons.h"
#include "modeler/toolboxes/tool_tables.h"

namespace vandrel {

namespace {

using enum actionCode;

// Needs a patch in the tool, as it is dereferenced unchecked. Call it after each change to the
// patch, since the surface and the net are separate copies of its shape.
void rebuildMeshes(patchToolDef& tool) {
    tool.mesh = patch3dToObj3d(*tool.patch, tool.steps);
    tool.net = patch3dWrapToObj3d(*tool.patch);
}

// The rest of the tool, such as the view and the steps, is kept. The selection is cleared because
// its point numbers belong to the old patch.
void replacePatch(edit3dDef& document, patch3dObjPtr patch) {
    document.patchTool.patch = std::move(patch);
    rebuildMeshes(document.patchTool);
    document.selection.clear();
}

void bezierPatchViewCallback(edit3dDef& document) {
    using enum patchView;
    patchView& view = document.patchTool.view;
    // Cycles from net to surface to both and back to net. Both meshes are already built, so none
    // has to be remade.
    view = view == net ? surface : view == surface ? both : net;
}

void bezierPatchContinuityCallback(edit3dDef& document) {
    // The object list can put objects among the points.
    const std::vector<int> points = document.selection.indicesOf(nullptr);
    // Checked before the dialog, so that no question is asked without points to apply it to.
    if (points.empty()) {
        return;
    }
    const int button = displayWarningMsg("Patch continuity", "Choose the continuity :", "C0", "C1", "C2");
    for (const int point : points) {
        // Buttons count from 1 and the continuity values from 0: "C1" is button 2 and gives value
        // 1.
        patch3dChangeContinuity(*document.patchTool.patch, point, static_cast<patchContinuity>(button - 1));
    }
    rebuildMeshes(document.patchTool);
}

// At a size of 0 every control point lies at the centre: the new patch could not be seen or picked.
void bezierPatchAddSingleCallback(edit3dDef& document) {
    replacePatch(document,
                 patch3dSingle(askFloat("Patch size", "Size", "10.0", nonZeroRule("The size")), {}));
}

void bezierPatchAddCubeCallback(edit3dDef& document) {
    replacePatch(document,
                 patch3dCube(askFloat("Patch Cube", "Cube size", "10.0", nonZeroRule("The cube size")), {}));
}

constexpr toolFuncDef patchRows[] = {
    {.icon = &i_select, .action = patchSelect},
    {.icon = &i_mv_pt, .action = patchMove},
    {.icon = &i_view, .callback = bezierPatchViewCallback, .action = patchSelect},
    {.label = "Cx", .callback = bezierPatchContinuityCallback, .action = patchSelect},
    {.icon = &i_patch, .callback = bezierPatchAddSingleCallback, .action = patchSelect},
    {.icon = &i_cube, .callback = bezierPatchAddCubeCallback, .action = patchSelect},
    {.icon = &i_ok}, // A patch cannot be kept.
    {.icon = &i_cancel, .callback = bezierPatchCancelCallback},
};

} // namespace

const toolTableDef bezierPatchFunc = patchRows;

void startPatchTool(edit3dDef& document, patch3dObjPtr patch) {
    // Assigning a whole new tool puts the view and the steps back to their defaults, unlike
    // replacePatch.
    document.patchTool = {.patch = std::move(patch)};
    rebuildMeshes(document.patchTool);
    document.action = patchSelect;
}

void bezierPatchCancelCallback(edit3dDef& document) {
    document.patchTool = {};
    // The selected points go with the patch, so that their numbers are not taken for something
    // else in object mode.
    document.selection.clear();
    document.action = objectSelect;
}

} // namespace vandrel
