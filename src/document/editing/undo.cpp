/*
 * Keeps the undo list, in which a step holds object ids and, except for additions, copies of the
 * objects from before the command. A step is recorded open and compared with the document when
 * `edit3dCloseUndo` runs, which recording, listing and undoing do first; copies of unchanged
 * objects go then, and a step left empty goes too. Changes and deletions must therefore be
 * recorded before the command acts, additions once the objects are in the document. Undoing takes
 * steps from the end and treats each by its kind.
 */
#include "document/editing/undo.h"

#include "document/editing/selection_geometry.h"
#include "document/files/document_file.h"
#include "render3d/mesh/object_chunk.h"

#include <algorithm>

namespace vandrel {
namespace {

/// What a file holds of the object beside its mesh.
byteWriter storedFormBesideMesh(const editObj3dDef& object) {
    byteWriter out;
    writeEditObj3dParts(out, object, [] {});
    return out;
}

/// Whether a file would hold the two alike, textures by name. The meshes are held against each other in
/// place: writing them out would cost more than the copy did.
bool isUnchanged(const editObj3dDef& object, const editObj3dDef& copy) {
    if (!std::ranges::equal(object.mesh.textures, copy.mesh.textures) ||
        !withRestMesh(object, [&](const obj3dDef& mesh) {
            return withRestMesh(copy, [&](const obj3dDef& before) { return storedAlike(mesh, before); });
        })) {
        return false;
    }
    const byteWriter now = storedFormBesideMesh(object);
    const byteWriter before = storedFormBesideMesh(copy);
    // A failed write counts as a change, so the copy is kept.
    return now.ok() && before.ok() && std::ranges::equal(now.written(), before.written());
}

/// Drops the copies of objects that the command left as they were, and names the objects it added.
void keepWhatChanged(edit3dDef& document, edit3dUndoDef& step) {
    // Steps of this kind hold ids without copies, so there is nothing to compare.
    if (step.kind == undoKind::added) {
        return;
    }
    std::erase_if(step.objects, [&](const undoCopyDef& entry) {
        const editObj3dDef* object = document.objects.find(entry.id);
        return object != nullptr && entry.copy && isUnchanged(*object, *entry.copy);
    });
    if (step.kind == undoKind::changed) {
        for (const auto& [object, id] : document.objects) {
            // Relies on later objects having greater ids. These entries get no copy, by which
            // `undoChanging` knows that it must remove the object.
            if (id > step.newestId) {
                step.objects.push_back({.id = id});
            }
        }
    }
}

listId newestObjectId(const edit3dDef& document) {
    listId newest = noListId;
    for (const auto& [object, id] : document.objects) {
        newest = std::max(newest, id);
    }
    return newest;
}

void recordStep(edit3dDef& document, const std::vector<editObj3dDef*>& objects, edit3dUndoDef step) {
    // Until the command ends, the oldest step stays: it goes only if this one changes something.
    edit3dCloseUndo(document);
    step.open = true;
    step.newestId = newestObjectId(document);
    std::unordered_map<const editObj3dDef*, listId> idOf;
    for (const auto& [object, id] : document.objects) {
        idOf[&object] = id;
    }
    for (const editObj3dDef* object : objects) {
        // An object that is not in the document has no id by which undoing could find it, so it is
        // left out.
        if (idOf.contains(object)) {
            step.objects.push_back({.id = idOf[object]});
            if (step.kind != undoKind::added) {
                step.objects.back().copy = snapshotEditObj3d(*object);
            }
        }
    }
    document.undoSteps.push_back(std::move(step));
}

void undoAdding(edit3dDef& document, const edit3dUndoDef& step) {
    std::vector<editObj3dDef*> added;
    for (const undoCopyDef& entry : step.objects) {
        if (editObj3dDef* object = document.objects.find(entry.id)) {
            added.push_back(object);
        }
    }
    edit3dRemoveObjects(document, added);
}

/// The object's faces and vertices may be others now, so only its first one can stay selected.
void keepOneElementOf(selectionDef& selection, const editObj3dDef& object) {
    selection.rewrite([&](selected3dDef& element) {
        element.index = element.object == &object ? 0 : element.index;
        return true;
    });
}

void undoChanging(edit3dDef& document, edit3dUndoDef& step) {
    std::vector<editObj3dDef*> added;
    for (auto& [id, copy] : step.objects) {
        editObj3dDef* object = document.objects.find(id);
        if (object == nullptr) {
            continue;
        }
        if (!copy) {
            added.push_back(object);
            continue;
        }
        // The tools let go of the object before its content is replaced. Assigning in place keeps
        // its address and id, so the selection and older steps still find it.
        edit3dReleaseFromTools(document, *object);
        *object = std::move(*copy);
        if (document.selection.kind != selectionKind::objects) {
            keepOneElementOf(document.selection, *object);
        }
    }
    edit3dRemoveObjects(document, added);
}

// A restored object gets a new id. If object 4 comes back as 9, the older steps that name 4 must
// name 9, or they would no longer find it.
void renameInSteps(std::vector<edit3dUndoDef>& steps, listId oldId, listId newId) {
    for (edit3dUndoDef& step : steps) {
        for (undoCopyDef& entry : step.objects) {
            entry.id = entry.id == oldId ? newId : entry.id;
        }
    }
}

void undoDeleting(edit3dDef& document, edit3dUndoDef& step) {
    document.selection.clear();
    for (auto& [id, copy] : step.objects) {
        // An object that is still in the document was not deleted, so its copy is not added as a
        // second one.
        if (document.objects.find(id) == nullptr) {
            // `recordStep` stored a copy with each entry of a deleting step, so `copy` holds one
            // here.
            document.selection.add({.object = &edit3dAddObject(document, std::move(*copy))});
            // The id is read from the front of the list, where the restored object was put.
            renameInSteps(document.undoSteps, id, document.objects.front().id);
        }
    }
}

} // namespace

void edit3dAddUndo(edit3dDef& document, undoKind kind, std::string description, actionCode action) {
    // Without a mesh selection nothing is recorded, and the previous step is not closed either.
    if (isMeshSelection(document.selection.kind)) {
        recordStep(document, document.selection.objects(),
                   {.kind = kind, .description = std::move(description), .action = action});
    }
}

void edit3dAddObjectUndo(edit3dDef& document, editObj3dDef& object, undoKind kind, std::string description,
                         actionCode action) {
    recordStep(document, {&object}, {.kind = kind, .description = std::move(description), .action = action});
}

void edit3dCloseUndo(edit3dDef& document) {
    std::vector<edit3dUndoDef>& steps = document.undoSteps;
    // Clearing the flag makes the comparison happen once for a step, however often this is called.
    if (!steps.empty() && std::exchange(steps.back().open, false)) {
        keepWhatChanged(document, steps.back());
        if (steps.back().objects.empty()) {
            steps.pop_back();
        }
    }
    if (countOf(steps) > maxUndoSteps) {
        steps.erase(steps.begin(), steps.end() - maxUndoSteps);
    }
}

std::vector<std::string> edit3dUndoDescriptions(edit3dDef& document) {
    edit3dCloseUndo(document);
    std::vector<std::string> descriptions;
    for (const edit3dUndoDef& step : document.undoSteps) {
        // Newest first, the order in which `edit3dUndoSteps` takes them back.
        descriptions.insert(descriptions.begin(), step.description);
    }
    return descriptions;
}

void edit3dUndoSteps(edit3dDef& document, int count) {
    edit3dCloseUndo(document);
    for (; count > 0 && !document.undoSteps.empty(); --count) {
        // Taken out of the list before it is undone, so that `renameInSteps` works on the
        // remaining steps and not on the one being read.
        edit3dUndoDef step = std::move(document.undoSteps.back());
        document.undoSteps.pop_back();
        switch (step.kind) {
        case undoKind::added:
            undoAdding(document, step);
            break;
        case undoKind::changed:
            undoChanging(document, step);
            break;
        case undoKind::deleted:
            undoDeleting(document, step);
            break;
        }
        // After several steps, the action of the oldest one undone remains.
        document.action = step.action;
    }
    // A restored mesh may have fewer faces or vertices than the selection names.
    dropStaleSelection(document);
}

void edit3dUndoEmpty(edit3dDef& document) {
    document.undoSteps.clear();
}

} // namespace vandrel
