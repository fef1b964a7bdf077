#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Lets the user manage the document's textures, starting on `current`. Gives the one selected at Ok; null
/// after Cancel, which keeps the changes to the list all the same.
midmapPtr textureListWinOpen(edit3dDef& document, const midmapPtr& current = nullptr);

} // namespace vandrel
