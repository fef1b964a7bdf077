/*
 * Carries out the face commands on the first object of the selection. Most read the selected
 * indexes, change the mesh, then bring the selection in line with the new numbering. Except for
 * `selectedFacesWithinReach`, they use that object unchecked, so a selection must exist. None of
 * them records an undo step.
 */
#include "document/editing/face_commands.h"

#include "geometry/editing/cleanup.h"
#include "geometry/editing/convex_split.h"
#include "geometry/editing/face_subdivide.h"
#include "geometry/editing/triangulate.h"

#include <algorithm>
#include <tuple>

namespace vandrel {

namespace {

/// `split(mesh, faces)` gives the new place of every face, and the selection follows.
template <class Split>
void splitAndFollow(selectionDef& selection, Split split) {
    editObj3dDef* object = selection.firstObject();
    // The indexes are read before the mesh changes, and the map is addressed by the old index of a
    // face. Elements of other objects keep theirs.
    const faceMapDef newIndexOf = split(object->mesh, selection.indicesOf(object));
    selection.rewrite([&](selected3dDef& element) {
        element.index = element.object == object ? newIndexOf[element.index] : element.index;
        return true;
    });
}

} // namespace

void deleteSelectedFaces(edit3dDef& document) {
    editObj3dDef& object = *document.selection.firstObject();
    const std::vector<int> faces = document.selection.indicesOf(&object);
    // The indexes come newest first, so the last is the face that was selected first.
    const int oldest = faces.back();
    const auto goneBefore = std::ranges::count_if(faces, [&](int face) { return face < oldest; });
    rm3dFaces(object.mesh, faces);
    document.selection.clear();
    if (!object.mesh.faces.empty()) {
        // With faces 2, 5 and 7 gone and 5 selected first, one face went before it: 5 - 1 - 1 = 3,
        // which is where the old face 4 now stands. The lower bound serves the case where no face
        // is left before it.
        document.selection.add({.object = &object, .index = std::max(oldest - saturate(goneBefore) - 1, 0)});
    }
}

void splitSelectedFaces(edit3dDef& document) {
    splitAndFollow(document.selection, splitFacesMiddle);
}

void insetSelectedFaces(edit3dDef& document, float percent) {
    splitAndFollow(document.selection, [&](obj3dDef& mesh, std::span<const int> faces) {
        return smallFacesMiddle(mesh, faces, percent);
    });
    editObj3dRefresh(*document.selection.firstObject());
}

void flipSelectedFaces(edit3dDef& document) {
    editObj3dDef& object = *document.selection.firstObject();
    // Flipping moves no face to another index, so the selection needs no rewriting.
    for (const int face : document.selection.indicesOf(&object)) {
        flipFace(object.mesh.faces[face]);
    }
}

// The second pass reads the selection as the first has rewritten it, so it gets the first convex
// piece of each face and leaves the others.
void makeSelectedFacesConvex(edit3dDef& document) {
    splitAndFollow(document.selection, concaveFacesToConvexFaces);
    splitAndFollow(document.selection, facesToPlanarFaces);
}

bool selectedFacesWithinReach(const edit3dDef& document) {
    const selectionDef& selection = document.selection;
    const editObj3dDef* object = selection.firstObject();
    if (object == nullptr) {
        return true;
    }
    const obj3dDef& mesh = object->mesh;
    return std::ranges::all_of(selection.indicesOf(object), [&](int face) {
        return std::ranges::all_of(mesh.faces[face].vertexIndexes,
                                   [&](int vertex) { return positionFits(mesh.vertices[vertex].local); });
    });
}

void separateSelectedFaces(edit3dDef& document) {
    editObj3dDef& source = *document.selection.firstObject();
    std::vector<int> faces = document.selection.indicesOf(&source);
    // Puts the faces in the order they were selected, from newest first to oldest first.
    std::ranges::reverse(faces);
    // A part beyond reach could not become an object of its own, so its faces stay where they are.
    if (!selectedFacesWithinReach(document)) {
        return;
    }
    auto [mesh, vertexMap] = newObj3dFromFaces(source.mesh, faces);
    // Taking out the faces renumbers the source's vertices, so whatever in the object refers to
    // them by index must follow the map before anything else uses it.
    editObj3dRenumbered(source, vertexMap);
    std::ignore = modelerNewObj3d(document, csgKind::imported, source.record.name + "'", std::move(mesh));
    // Set after the new object is made, so that what is selected then counts as a face.
    document.selection.kind = selectionKind::faces;
}

void selectVerticesOfFaces(edit3dDef& document) {
    selectionDef& selection = document.selection;
    editObj3dDef& object = *selection.firstObject();
    // Read before the selection is cleared, since the faces are found through it.
    const std::vector<int> faces = selection.indicesOf(&object);
    selection.clear();
    selection.kind = selectionKind::vertices;
    for (const int face : faces) {
        for (const int vertex : object.mesh.faces[face].vertexIndexes) {
            selection.add({.object = &object, .index = vertex});
        }
    }
}

} // namespace vandrel
