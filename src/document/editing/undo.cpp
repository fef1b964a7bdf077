#include "document/editing/undo.h"

#include "document/editing/selection_geometry.h"

namespace vandrel {
namespace {

void recordStep(edit3dDef& document, const std::vector<editObj3dDef*>& objects, edit3dUndoDef step) {
    // The oldest copies go first, so that large meshes are never held once more than needed.
    if (countOf(document.undoSteps) == maxUndoSteps) {
        document.undoSteps.erase(document.undoSteps.begin());
    }
    std::unordered_map<const editObj3dDef*, listId> idOf;
    for (const auto& [object, id] : document.objects) {
        idOf[&object] = id;
    }
    for (const editObj3dDef* object : objects) {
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
    for (auto& [id, copy] : step.objects) {
        if (editObj3dDef* object = document.objects.find(id)) {
            edit3dReleaseFromTools(document, *object);
            *object = std::move(*copy);
            if (document.selection.kind != selectionKind::objects) {
                keepOneElementOf(document.selection, *object);
            }
        }
    }
}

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
        if (document.objects.find(id) == nullptr) {
            document.selection.add({.object = &edit3dAddObject(document, std::move(*copy))});
            renameInSteps(document.undoSteps, id, document.objects.front().id);
        }
    }
}

} // namespace

void edit3dAddUndo(edit3dDef& document, undoKind kind, std::string description, actionCode action) {
    const selectionDef& selection = document.selection;
    if (isMeshSelection(selection.kind)) {
        const bool wholeObjects = selection.kind == selectionKind::objects;
        recordStep(document, wholeObjects ? selection.objects() : std::vector{selection.firstObject()},
                   {.kind = kind, .description = std::move(description), .action = action});
    }
}

void edit3dAddObjectUndo(edit3dDef& document, editObj3dDef& object, undoKind kind, std::string description,
                         actionCode action) {
    recordStep(document, {&object}, {.kind = kind, .description = std::move(description), .action = action});
}

std::vector<std::string> edit3dUndoDescriptions(const edit3dDef& document) {
    std::vector<std::string> descriptions;
    for (const edit3dUndoDef& step : document.undoSteps) {
        descriptions.insert(descriptions.begin(), step.description);
    }
    return descriptions;
}

void edit3dUndoSteps(edit3dDef& document, int count) {
    for (; count > 0 && !document.undoSteps.empty(); --count) {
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
        document.action = step.action;
    }
    dropStaleSelection(document);
}

void edit3dUndoEmpty(edit3dDef& document) {
    document.undoSteps.clear();
}

} // namespace vandrel
