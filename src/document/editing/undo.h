#pragma once

#include "document/model/document.h"

namespace vandrel {

constexpr int maxUndoSteps = 5;

/// Records a step for the selected objects: after they were added, or before they are changed or deleted.
/// With faces or vertices selected only the newest element's object counts; other kinds record nothing.
void edit3dAddUndo(edit3dDef& document, undoKind kind, std::string description, actionCode action);

/// Records a step for one object of the document, whatever is selected.
void edit3dAddObjectUndo(edit3dDef& document, editObj3dDef& object, undoKind kind, std::string description,
                         actionCode action);

/// Newest first.
[[nodiscard]] std::vector<std::string> edit3dUndoDescriptions(const edit3dDef& document);

/// Takes back up to `count` steps, newest first, and leaves the action code of the last one taken back.
void edit3dUndoSteps(edit3dDef& document, int count);

void edit3dUndoEmpty(edit3dDef& document);

} // namespace vandrel
