#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Draws the document from every side in a small window and tells how fast that went. Escape ends it early;
/// End pauses it until the right arrow is tapped.
void speed3dCallback(edit3dDef& document);

} // namespace vandrel
