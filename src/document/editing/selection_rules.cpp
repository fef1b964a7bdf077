/*
 * Carries the selection over when a tool needs another kind, and readies an object for animation.
 * Clearing the elements and setting the kind go together in `emptySelection`, so an index chosen
 * under one kind is not read as another.
 */
#include "document/editing/selection_rules.h"

#include "document/editing/selection_geometry.h"

namespace vandrel {

void changeSelectionKind(edit3dDef& document, selectionKind kind) {
    selectionDef& selection = document.selection;
    if (selection.kind != kind) {
        const bool standsAlone = selection.kind == selectionKind::blobComponents ||
                                 selection.kind == selectionKind::patchPoints ||
                                 kind == selectionKind::blobComponents;
        // Taken before the selection is emptied, which would lose it.
        editObj3dDef* first = standsAlone ? nullptr : selection.firstObject();
        emptySelection(document, kind);
        if (first != nullptr) {
            selection.add({.object = kind == selectionKind::patchPoints ? nullptr : first});
        }
    }
    // Runs even when the kind did not change. It also takes away the element just added if, for
    // example, the mesh has no face to select.
    dropStaleSelection(document);
}

void emptySelection(edit3dDef& document, selectionKind kind) {
    document.selection.clear();
    document.selection.kind = kind;
}

editObj3dDef* objectToAnimate(const edit3dDef& document) {
    const bool isAnimating =
        document.selection.kind == selectionKind::bones && document.animation.object != nullptr;
    return isAnimating ? document.animation.object : document.selection.firstObject();
}

void selectSkeleton(edit3dDef& document) {
    // The caller must make sure that there is an object to animate, since the result is not tested
    // for null.
    editObj3dDef& object = *objectToAnimate(document);
    if (document.selection.kind == selectionKind::bones && &object == document.animation.object) {
        // Another object may have been picked in the object list under the Light or Camera toolbox.
        document.selection.removeIf([&](const selected3dDef& element) { return element.object != &object; });
        return;
    }
    if (object.skeleton.empty()) {
        object.skeleton = newBone3d(object.mesh);
    }
    bone3dNormalizeWeights(object.mesh, object.skeleton);
    // Changing to another object resets both indices, because they were chosen for the previous
    // one; returning to the same object keeps them.
    if (std::exchange(document.animation.object, &object) != &object) {
        document.animation.sequenceIndex = -1;
        document.animation.keyframeIndex = -1;
    }
    emptySelection(document, selectionKind::bones);
    document.selection.add({.object = &object, .index = object.skeleton.rootId()});
}

std::vector<editObj3dDef*> selectedWholeObjects(const edit3dDef& document) {
    std::vector<editObj3dDef*> objects = document.selection.objects();
    if (document.selection.kind != selectionKind::objects && !objects.empty()) {
        objects.resize(1);
    }
    return objects;
}

} // namespace vandrel
