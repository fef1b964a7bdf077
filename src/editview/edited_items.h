#pragma once

// What the tools work on. The object list can put elements of any object into the selection in any mode, so
// these give only those that name something.

#include "document/model/document.h"

namespace vandrel {

/// Calls `visit(index)` for each selected index below `count` of `owner` (null for a blob or a patch), newest
/// first.
template <class Visit>
void forSelectedBelow(const edit3dDef& document, const editObj3dDef* owner, int count, Visit visit) {
    for (const selected3dDef& element : document.selection) {
        if (element.object == owner && element.index < count) {
            visit(element.index);
        }
    }
}

/// The same indices in a list.
[[nodiscard]] inline std::vector<int> selectedBelow(const edit3dDef& document, const editObj3dDef* owner,
                                                    int count) {
    std::vector<int> indices;
    forSelectedBelow(document, owner, count, [&indices](int index) { indices.push_back(index); });
    return indices;
}

/// Of the object of the newest element.
[[nodiscard]] inline std::vector<int> selectedFaces(const edit3dDef& document) {
    const editObj3dDef* object = document.selection.firstObject();
    return selectedBelow(document, object, object != nullptr ? object->mesh.nbFace() : 0);
}

[[nodiscard]] inline std::vector<int> selectedVertices(const edit3dDef& document) {
    const editObj3dDef* object = document.selection.firstObject();
    return selectedBelow(document, object, object != nullptr ? object->mesh.nbVertex() : 0);
}

/// Whether the tool that divides a face is open on a face that exists.
[[nodiscard]] inline bool hasFaceToDivide(const edit3dDef& document) {
    return document.faceEdges && document.faceEdges->fitsItsMesh();
}

/// That tool holds its object without selecting it, yet the object is shown as the edited one.
[[nodiscard]] inline bool isBeingDivided(const edit3dDef& document, const editObj3dDef& object) {
    return document.faceEdges && document.faceEdges->object == &object;
}

[[nodiscard]] inline bool hasSkeleton(const edit3dDef& document) {
    return document.animation.object != nullptr && !document.animation.object->skeleton.empty();
}

} // namespace vandrel
