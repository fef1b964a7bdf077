// Choosing vertices of one object: by a click, by number or by a rectangle.

#include "editview/interaction/selecting.h"
#include "editview/modes/mode_kit.h"
#include "geometry/queries/incidence.h"
#include "gui/core/event_loop.h"
#include "gui/dialogs/prompts.h"

namespace vandrel {
namespace {

// Fills the document's selection with vertices by click, key or rectangle. A click and a chosen
// number finish in the same step, which logs the change, refreshes the view and reports the
// vertex's position. The two rectangle tools share one function and differ only in the rule they
// hand it: when vertices must lie on a front face, and whether Shift adds to the earlier
// selection.
void showChoice(const ed3dDrawDef& view, const editObj3dDef& object, int vertex, clickEffect effect) {
    // Any other effect goes unlogged, but the view is refreshed all the same.
    if (effect == clickEffect::replaced) {
        addModelerLogFile("vertex: select vertex nu {}", vertex);
    } else if (effect == clickEffect::added) {
        addModelerLogFile("vertex: add vertex nu {} to seleted list", vertex);
    } else if (effect == clickEffect::removed) {
        addModelerLogFile("vertex: remove vertex nu {} from selected list", vertex);
    }
    view.host.refresh();
    reportPoint(view, object.mesh.vertices[vertex].local, "vertex :");
}

pressResult clickVertex(ed3dDrawDef& view, pointDef press) {
    editObj3dDef& object = editedObject(view);
    if (const auto vertex = pickVertex(view, press, object.mesh.vertices, {.rule = pickRule::nearest})) {
        const clickEffect effect =
            clickSelect(view.document->selection, {.object = &object, .index = *vertex}, lastElement::stays);
        showChoice(view, object, *vertex, effect);
    }
    return noDrag;
}

void chooseVertexByNumber(ed3dDrawDef& view, keyCode key) {
    const auto [object, current] = view.document->selection.front();
    const int count = object->mesh.nbVertex();
    if (count == 0 || (key != 'n' && key != keys::enter)) {
        return;
    }
    // With 8 vertices, 'n' on vertex 7 gives 0, and a typed 50 is pulled back to 7 instead of
    // being refused.
    const int vertex = key == 'n'
                           ? (current + 1) % count
                           : std::clamp(askInt("Vertex Selection", "Vertex number :", current), 0, count - 1);
    view.document->selection.selectOnly({.object = object, .index = vertex});
    showChoice(view, *object, vertex, clickEffect::replaced);
}

struct rectangleRuleDef {
    bool frontOnly = false; ///< Whether a vertex must lie on a face that turns its front to the viewer.
    bool shiftAdds = false;
};

dragDef selectVerticesInRectangle(ed3dDrawDef& view, pointDef press, rectangleRuleDef rule) {
    const auto select = [&view, rule](editObj3dDef& object, const std::vector<bool>& isInside) {
        // Without the front rule this repeats `isInside`, so the second test below changes
        // nothing.
        const std::vector<bool> isReachable =
            rule.frontOnly ? verticesOfFaces(object.mesh, frontFaces(view, object.mesh)) : isInside;
        selectionDef& selection = view.document->selection;
        bool replaces = !(rule.shiftAdds && shiftHeld());
        // Running down adds the lowest index last, which makes it the newest in the selection.
        for (int vertex = object.mesh.nbVertex() - 1; vertex >= 0; --vertex) {
            if (isInside[vertex] && isReachable[vertex]) {
                // The old selection is cleared at the first vertex found, so a rectangle that
                // holds none keeps it.
                if (std::exchange(replaces, false)) {
                    selection.clear();
                }
                selection.add({.object = &object, .index = vertex});
            }
        }
        report(view, "nb vertices :\n{}", selection.size());
    };
    return rectangleDrag(view, press, "vertex: rectangle vertex selection", select);
}

// Front faces are required in each draw type but the one that shows all wires.
pressResult selectForEditing(ed3dDrawDef& view, pointDef press) {
    return selectVerticesInRectangle(view, press, {.frontOnly = view.drawType != viewDrawType::wireAll});
}

// Front faces are required in the visible-wire view alone, and holding Shift extends the
// selection.
pressResult selectForWeighting(ed3dDrawDef& view, pointDef press) {
    return selectVerticesInRectangle(
        view, press, {.frontOnly = view.drawType == viewDrawType::wireVisible, .shiftAdds = true});
}

} // namespace

const modeHandlerDef ed3ddrawVertexSelEv = {.press = clickVertex, .key = chooseVertexByNumber};
const modeHandlerDef ed3ddrawVertexRecSelEv = {.press = selectForEditing};
const modeHandlerDef ed3ddrawAnimVtxRecSelEv = {.press = selectForWeighting};

} // namespace vandrel
