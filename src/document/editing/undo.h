#pragma once

#include "document/model/document.h"

namespace vandrel {

constexpr int maxUndoSteps = 5;

/// Records a step for the objects that the selection names: after they were added, or before they are
/// changed or deleted. Selections of other kinds record nothing.
void edit3dAddUndo(edit3dDef& document, undoKind kind, std::string description, actionCode action);

/// Records a step for one object of the document, whatever is selected.
void edit3dAddObjectUndo(edit3dDef& document, editObj3dDef& object, undoKind kind, std::string description,
                         actionCode action);

/// Ends the step of the command that ran: it keeps the objects that the command changed, and takes out on
/// undo the objects that it added. A step that changed nothing is dropped, and the oldest step goes only
/// when the ring overflows after that. Commands and the view's gestures call this when they end.
void edit3dCloseUndo(edit3dDef& document);

/// Newest first.
[[nodiscard]] std::vector<std::string> edit3dUndoDescriptions(edit3dDef& document);

/// Takes back up to `count` steps, newest first, and leaves the action code of the last one taken back.
void edit3dUndoSteps(edit3dDef& document, int count);

void edit3dUndoEmpty(edit3dDef& document);

} // namespace vandrel
