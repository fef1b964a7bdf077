// Choosing faces of one object: by a click, by number or by a rectangle.

#include "editview/interaction/selecting.h"
#include "editview/modes/mode_kit.h"
#include "geometry/queries/tests_3d.h"
#include "gui/dialogs/prompts.h"

namespace vandrel {
namespace {

// Picks faces by pointer, by number or by rectangle and writes the result to the document's
// selection. Click and rectangle share one visibility rule: a face must turn its front to the
// viewer unless the view draws all wires. The key handler starts from the face at the front of the
// selection and does not apply that rule.
bool canPick(const ed3dDrawDef& view, const viewProjection& projection, const obj3dDef& mesh, int face) {
    return view.drawType == viewDrawType::wireAll || projection.isFrontFacing(mesh, mesh.faces[face]);
}

std::optional<int> nearestFaceAt(const ed3dDrawDef& view, const obj3dDef& mesh, pointDef pointer) {
    const viewProjection projection(view);
    std::optional<int> nearest;
    float nearestDepth = 0;
    for (int face = 0; face < mesh.nbFace(); ++face) {
        const std::optional<vector3dDef> hit = projection.onPlane(pointer, planeOfFace(mesh.faces[face]));
        // The tests run left to right, so the point-in-face test is reached only by a hit nearer
        // than the best so far. Equal depths keep the lower index.
        if (hit && projection.isInSight(*hit) && (!nearest || projection.depthOf(*hit) < nearestDepth) &&
            canPick(view, projection, mesh, face) && pointInFace(*hit, mesh, face)) {
            nearest = face;
            nearestDepth = projection.depthOf(*hit);
        }
    }
    return nearest;
}

pressResult pickFace(ed3dDrawDef& view, pointDef press) {
    editObj3dDef& object = editedObject(view);
    if (const std::optional<int> face = nearestFaceAt(view, object.mesh, press)) {
        const clickEffect effect = clickSelect(view.document->selection, {.object = &object, .index = *face});
        addModelerLogFile("face: {} face nu {} to selection list",
                          effect == clickEffect::removed ? "remocve" : "add", *face);
        view.host.refresh();
    }
    return noDrag;
}

void chooseFaceByNumber(ed3dDrawDef& view, keyCode key) {
    selectionDef& selection = view.document->selection;
    // Both are copies, because selectOnly below rewrites the selection they come from.
    const auto [object, current] = selection.front();
    const int count = object->mesh.nbFace();
    if (count == 0 || (key != 'n' && key != keys::enter)) {
        return;
    }
    // Selecting the current face alone beforehand means that an answer out of range still leaves
    // this one chosen. With 6 faces, 'n' on face 5 gives 0, and a typed 6 is ignored.
    selection.selectOnly({.object = object, .index = current});
    const int face = key == 'n' ? (current + 1) % count : askInt("select Face", "face number : ", current);
    if (face >= 0 && face < count) {
        selection.selectOnly({.object = object, .index = face});
        addModelerLogFile("face: select face nu {}", face);
    }
    view.host.refresh();
}

pressResult selectFacesInRectangle(ed3dDrawDef& view, pointDef press) {
    const auto select = [&view](editObj3dDef& object, const std::vector<bool>& isInside) {
        const viewProjection projection(view);
        std::vector<int> faces;
        for (int face = 0; face < object.mesh.nbFace(); ++face) {
            const auto& corners = object.mesh.faces[face].vertexIndexes;
            // All corners must be inside; a face that the rectangle merely cuts is left out.
            if (std::ranges::all_of(corners, [&](int vertex) -> bool { return isInside[vertex]; }) &&
                canPick(view, projection, object.mesh, face)) {
                faces.push_back(face);
            }
        }
        // A rectangle that holds no face keeps the earlier selection.
        if (!faces.empty()) {
            selectIndices(view.document->selection, object, faces);
        }
        report(view, "nb faces :\n{}", view.document->selection.size());
    };
    return rectangleDrag(view, press, "vertex: rectangle faces selection", select);
}

} // namespace

const modeHandlerDef ed3ddrawFaceSelEv = {.press = pickFace, .key = chooseFaceByNumber};
const modeHandlerDef ed3ddrawFaceRecSelEv = {.press = selectFacesInRectangle};

} // namespace vandrel
