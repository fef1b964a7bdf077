#pragma once

// A command asks for a path by leaving its code in the document; Proceed then does what it asked for.

#include "document/model/document.h"

namespace vandrel {

/// The profile that most builders start from.
[[nodiscard]] path2dDef squareProfile();

/// Opens the profile editor for `request`, with nothing selected. Proceed rebuilds `reedited`, if not null.
void startPath2d(edit3dDef& document, actionCode request, path2dDef path, bool closed,
                 editObj3dDef* reedited = nullptr);
/// Opens the 3D path editor for `request`.
void startPath3d(edit3dDef& document, actionCode request, path3dDef path, bool closed);
/// The same on an open path of 10 units up from the origin.
void startDefaultPath3d(edit3dDef& document, actionCode request);

/// Proceed. The editor stays open when the path yields no object.
void path2dOkCallback(edit3dDef& document);
void poly3dOkCallback(edit3dDef& document);

} // namespace vandrel
