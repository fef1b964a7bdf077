#pragma once

#include "document/model/document.h"

namespace vandrel {

/// The mean of the centres of the elements' objects, each counted once an element. The origin without
/// objects, and in the blob and patch tools.
[[nodiscard]] vector3dDef computeBarycenter(const edit3dDef& document);

/// The maximum of the selected objects' corners. `fallback` without objects, and in the blob tool.
[[nodiscard]] vector3dDef computeMax(const edit3dDef& document, vector3dDef fallback);

/// Keeps the selected faces of `object` selected after `inserted` faces were put behind face `index`.
void selectedFaceUpdate(edit3dDef& document, const editObj3dDef& object, int inserted, int index);

/// Drops the elements that name a face, vertex, component, bone or point which does not exist.
void dropStaleSelection(edit3dDef& document);

/// Gives the faces the colour indices by which the hidden-line view shows the selection.
void edit3dColorSelectedfaces(edit3dDef& document);

/// Gives every face the colour index of its own colour again.
void edit3dRgbToColorFaces(edit3dDef& document);

} // namespace vandrel
