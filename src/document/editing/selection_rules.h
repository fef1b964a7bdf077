#pragma once

// What becomes of the selection when a tool needs another kind.

#include "document/model/document.h"

namespace vandrel {

/// Of a selection of another kind only the newest element's object stays, as a whole or with its first face,
/// vertex or patch point. Nothing stays between blob components and anything else, or when leaving a patch.
void changeSelectionKind(edit3dDef& document, selectionKind kind);

void emptySelection(edit3dDef& document, selectionKind kind);

/// The object whose bones are selected already, else that of the newest element. May be null.
[[nodiscard]] editObj3dDef* objectToAnimate(const edit3dDef& document);

/// Makes that object the animated one, with a skeleton and sound weights, and selects its root.
void selectSkeleton(edit3dDef& document);

/// What a command on whole objects works on: all selected objects, or only the first when parts are selected.
[[nodiscard]] std::vector<editObj3dDef*> selectedWholeObjects(const edit3dDef& document);

} // namespace vandrel
