// Selecting and moving the control points of the patch being edited.

#include "editview/interaction/selecting.h"
#include "editview/modes/mode_kit.h"
#include "geometry/patches/patch_meshes.h"

namespace vandrel {
namespace {

// Selects control points of the patch in the document's patchTool and drags the selected ones
// together. The selection holds their indices and no object. A drag moves each point through
// patch3dMoveCtrlPt, then has updateMeshes bring the meshes made from the patch up to date.
pressResult selectControlPoint(ed3dDrawDef& view, pointDef press) {
    const auto& points = view.document->patchTool.patch->controlPoints;
    if (const auto index = pickVertex(view, press, points)) {
        clickSelect(view.document->selection, {.index = *index});
        view.host.refresh();
        reportPoint(view, points[*index].local);
    }
    return noDrag;
}

// Either mesh may be absent and is then skipped. The patch must already have its new points when
// this is called.
void updateMeshes(patchToolDef& tool) {
    if (tool.mesh) {
        updatePatch3dObj(*tool.mesh, *tool.patch, tool.steps);
    }
    if (tool.net) {
        updatePatch3dWrap(*tool.net, *tool.patch);
    }
}

pressResult dragControlPoints(ed3dDrawDef& view, pointDef press) {
    patchToolDef& tool = view.document->patchTool;
    std::vector<int> selected = selectedBelow(*view.document, nullptr, tool.patch->nbControlPoint());
    const auto grabbed = pickListedVertex(view, press, tool.patch->controlPoints, selected);
    if (!grabbed) {
        return noDrag;
    }
    // The grabbed point goes last, since the others can move it through a joint.
    std::ranges::stable_partition(selected, [&](int index) { return index != *grabbed; });
    // A reference, so reports show where the point really ended up.
    const vector3dDef& position = tool.patch->controlPoints[*grabbed].local;
    // The starts are listed after the reordering, which makes the last one the grabbed point.
    const auto move = [&, moved = startsOf(tool.patch->controlPoints, selected)](pointDef pointer) {
        const vector3dDef offset =
            viewProjection(view).atDepthOf(pointer, moved.back().start) - moved.back().start;
        for (const movedVertexDef& point : moved) {
            // Each point is set from its start, so an offset of 2 and then 5 leaves it 5 away.
            patch3dMoveCtrlPt(*tool.patch, point.index, point.start + offset);
        }
        updateMeshes(tool);
        reportPoint(view, position);
    };
    return dragDef{move, [&](const dragEndDef&) { reportPoint(view, position); }};
}

} // namespace

const modeHandlerDef ed3ddrawPatchSelectEv = {.press = selectControlPoint};
const modeHandlerDef ed3ddrawPatchMoveEv = {.press = dragControlPoints};

} // namespace vandrel
