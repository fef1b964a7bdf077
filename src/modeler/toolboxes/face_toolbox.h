#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Ends the drawing of polygons on a face, and takes back what was drawn.
void faceAddPolyCancelCallback(edit3dDef& document);

} // namespace vandrel
