// Selecting and moving the handles of the deformation net.

#include "editview/modes/mode_kit.h"
#include "gui/core/event_loop.h"

namespace vandrel {
namespace {

// Selects handles of the deformation net by clicking and drags the selected ones together.
// Selection is a flag on each handle, which the move tool reads at the press to list the handles
// with their start positions. A drag begins only on a selected handle, and its moves shift all the
// listed ones by the same offset and then update the net.
pressResult selectHandles(ed3dDrawDef& view, pointDef press) {
    addModelerLogFile("defor: select");
    const viewProjection projection(view);
    const bool toggles = shiftHeld();
    auto& handles = view.document->deformNet->handles;
    for (deformHandleDef& handle : handles) {
        const bool isHit = isUnderPointer(projection.toScreen(handle.position), press, finePickRadius);
        // With Shift a hit flips the handle and a miss keeps it; without Shift each handle that is
        // missed is deselected.
        handle.selected = toggles ? handle.selected != isHit : isHit;
    }
    view.host.redrawViews();
    report(view, "# selected pt:\n{}", std::ranges::count(handles, true, &deformHandleDef::selected));
    return noDrag;
}

pressResult dragHandles(ed3dDrawDef& view, pointDef press) {
    deformNetDef& net = *view.document->deformNet;
    std::vector<movedVertexDef> moved;
    for (int index = 0; index < countOf(net.handles); ++index) {
        if (net.handles[index].selected) {
            moved.push_back({.index = index, .start = net.handles[index].position});
        }
    }
    const auto place = pickPoint(view, press, moved, &movedVertexDef::start,
                                 {.rule = pickRule::last, .radius = finePickRadius});
    if (!place) {
        return noDrag;
    }
    // The pick counts places in `moved`, not in the net.
    const movedVertexDef grabbed = moved[*place];
    addModelerLogFile("defor: move, selected = {}", grabbed.index);
    return dragDef{.move = [=, &view, &net](pointDef pointer) {
        const vector3dDef target = snappedAtDepthOf(view, pointer, grabbed.start);
        for (const movedVertexDef& handle : moved) {
            // Measured from the start positions, so the handles keep their distances from each
            // other.
            net.handles[handle.index].position = handle.start + (target - grabbed.start);
        }
        ed3ddrawDeformUpdate(net);
        reportPoint(view, target, "pos:");
    }};
}

} // namespace

const modeHandlerDef ed3ddrawDeformSelectEv = {.press = selectHandles};
const modeHandlerDef ed3ddrawDeformMoveEv = {.press = dragHandles};

} // namespace vandrel
