/*
 * Derives points from the selection, keeps its indices valid when meshes change, and paints it
 * into the faces' colour indices. `exists` is the common test of whether an element still names
 * something: it filters the selection and guards the painting. Painting overwrites the colour
 * index but not the colour channels, so `edit3dRgbToColorFaces` can work the index out from them
 * again.
 */
#include "document/editing/selection_geometry.h"

namespace vandrel {
namespace {

void colorFaces(editObj3dDef& object, colorIndex color) {
    for (face3dDef& face : object.mesh.faces) {
        face.material.color = color;
    }
}

// What an index counts depends on the selection's kind. Blob components and patch points belong to
// the open tool, so they need no object, while for a whole object the index is ignored.
bool exists(const edit3dDef& document, const selected3dDef& element) {
    const editObj3dDef* object = element.object;
    switch (document.selection.kind) {
    case selectionKind::objects:
        return object != nullptr;
    case selectionKind::faces:
        return object != nullptr && element.index < object->mesh.nbFace();
    case selectionKind::vertices:
        return object != nullptr && element.index < object->mesh.nbVertex();
    case selectionKind::blobComponents:
        return document.blobTool.blob && element.index < document.blobTool.blob->count();
    case selectionKind::bones:
        // `noBone` passes without a lookup in the skeleton.
        return object != nullptr &&
               (element.index == noBone || object->skeleton.find(element.index) != nullptr);
    case selectionKind::patchPoints:
        return document.patchTool.patch && element.index < document.patchTool.patch->nbControlPoint();
    }
    return false;
}

} // namespace

vector3dDef computeBarycenter(const edit3dDef& document) {
    if (isBlobAction(document.action) || isPatchAction(document.action)) {
        return {};
    }
    // In double, because a million selected vertices each add their object's centre.
    std::array<double, 3> sum = {};
    int count = 0;
    for (const selected3dDef& element : document.selection) {
        if (element.object != nullptr) {
            const vector3dDef center = element.object->center;
            sum = {sum[0] + center.x, sum[1] + center.y, sum[2] + center.z};
            ++count;
        }
    }
    // Dividing by at least 1 gives the origin, not a division by zero, when no element has an
    // object.
    const auto mean = [&](int axis) { return static_cast<float>(sum[axis] / std::max(count, 1)); };
    return {mean(0), mean(1), mean(2)};
}

vector3dDef computeMax(const edit3dDef& document, vector3dDef fallback) {
    const std::vector<editObj3dDef*> objects = document.selection.objects();
    if (objects.empty() || isBlobAction(document.action)) {
        return fallback;
    }
    vector3dDef max = objects.front()->maxCorner;
    for (const editObj3dDef* object : objects) {
        max = vectorMax(max, object->maxCorner);
    }
    return max;
}

void selectedFaceUpdate(edit3dDef& document, const editObj3dDef& object, int inserted, int index) {
    if (document.selection.kind == selectionKind::faces) {
        document.selection.rewrite([&](selected3dDef& element) {
            // With 2 faces put behind face 5, a selected face 7 becomes 9, while face 5 itself
            // stays.
            element.index += element.object == &object && element.index > index ? inserted : 0;
            return true;
        });
    }
}

void dropStaleSelection(edit3dDef& document) {
    const auto isStale = [&](const selected3dDef& element) { return !exists(document, element); };
    // Tested first, so that an intact selection is not touched at all.
    if (std::ranges::any_of(document.selection, isStale)) {
        document.selection.removeIf(isStale);
    }
}

void edit3dColorSelectedfaces(edit3dDef& document) {
    const selectionDef& selection = document.selection;
    if (selection.empty() || !isMeshSelection(selection.kind)) {
        return;
    }
    for (auto& [object, id] : document.objects) {
        // When parts are selected, just the first object is shown as selected, even if some
        // elements belong to others.
        const bool isShownSelected = selection.kind == selectionKind::objects
                                         ? selection.containsAnyOf(&object)
                                         : &object == selection.firstObject();
        colorFaces(object, isShownSelected ? colors::white : colors::blue);
    }
    // This has to follow the pass over the objects, which would paint over the green.
    if (selection.kind == selectionKind::faces) {
        for (const selected3dDef& element : selection) {
            // A stale index would reach past the end of the faces.
            if (exists(document, element)) {
                element.object->mesh.faces[element.index].material.color = colors::green;
            }
        }
    }
}

void edit3dRgbToColorFaces(edit3dDef& document) {
    if (!isMeshSelection(document.selection.kind)) {
        return;
    }
    for (auto& [object, id] : document.objects) {
        for (face3dDef& face : object.mesh.faces) {
            face.material.color = channelsCubeColor(face.material);
        }
    }
}

} // namespace vandrel
