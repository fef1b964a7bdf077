// Choosing the three vertices of the mirror plane, and its thickness.

#include "base/core/numbers.h"
#include "editview/interaction/selecting.h"
#include "editview/modes/mode_kit.h"
#include "gui/dialogs/prompts.h"

namespace vandrel {
namespace {

// Keeps up to three vertices selected to define the mirror plane, and sets the plane's thickness
// by dragging or typing. The selection itself holds the plane's vertices, and the thickness is
// written straight into the document's mirror tolerance.
pressResult pickPlaneVertex(ed3dDrawDef& view, pointDef press) {
    constexpr int planeVertices = 3;
    editObj3dDef& object = editedObject(view);
    const auto vertex =
        pickVertex(view, press, object.mesh.vertices, {.rule = pickRule::nearest, .radius = finePickRadius});
    if (vertex) {
        std::vector<int> newestFirst = selectedVertices(*view.document);
        // Removing the vertex before putting it in front avoids a duplicate. From 7, 4, 2 a pick
        // of 9 gives 9, 7, 4, and a pick of 2 gives 2, 7, 4.
        std::erase(newestFirst, *vertex);
        newestFirst.insert(newestFirst.begin(), *vertex);
        // The minimum keeps resize from padding a shorter list with vertex 0.
        newestFirst.resize(std::min(countOf(newestFirst), planeVertices));
        selectIndices(view.document->selection, object, newestFirst);
        view.host.refresh();
    }
    return noDrag;
}

pressResult dragThickness(ed3dDrawDef& view, pointDef press) {
    constexpr float unitsPerPixel = 0.05F;
    float& thickness = view.document->mirrorTolerance;
    const auto move = [&, press, start = thickness](pointDef pointer) {
        // A value below zero comes back as positive: from 1, 30 pixels left give -0.5, stored as
        // 0.5.
        thickness = std::abs(pixelsRight(press, pointer) * unitsPerPixel + start);
        report(view, "plane thickness :\n{}", numberText(thickness));
    };
    return dragDef{
        move, [&](const dragEndDef&) { addModelerLogFile("miror: set miror thickness : {:g}", thickness); }};
}

void typeThickness(ed3dDrawDef& view, keyCode key) {
    if (key == keys::enter) {
        view.document->mirrorTolerance =
            askFloat("Miror", "Plane thickness :", view.document->mirrorTolerance);
        view.host.refresh();
    }
}

} // namespace

const modeHandlerDef ed3ddrawMirorSelectEv = {.press = pickPlaneVertex};
const modeHandlerDef ed3ddrawMirorThicknessEv = {.press = dragThickness, .key = typeThickness};

} // namespace vandrel
