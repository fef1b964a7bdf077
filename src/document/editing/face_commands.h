#pragma once

#include "document/model/document.h"

namespace vandrel {

// Work on the selected faces of the newest element's object, which must exist. Where a face is split, its
// first piece stays selected.

/// The face before the one that was selected first is selected afterwards, if any is left.
void deleteSelectedFaces(edit3dDef& document);
void splitSelectedFaces(edit3dDef& document);
void insetSelectedFaces(edit3dDef& document, float percent);
void flipSelectedFaces(edit3dDef& document);
/// Splits each into convex faces, and the first of those into triangles unless it is plane.
void makeSelectedFacesConvex(edit3dDef& document);
/// Whether every vertex of the selected faces stands where a vertex may (`positionFits`); true without any.
[[nodiscard]] bool selectedFacesWithinReach(const edit3dDef& document);

/// Moves them into a new object, whose first face becomes the selection. Does nothing unless
/// `selectedFacesWithinReach`.
void separateSelectedFaces(edit3dDef& document);
/// Selects their vertices instead.
void selectVerticesOfFaces(edit3dDef& document);

} // namespace vandrel
