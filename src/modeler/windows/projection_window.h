#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Let the user project the texture of the first selected face (or of the first face of the first selected
/// object) onto the selection. That face must have a texture.
void materialPlaneWinOpen(edit3dDef& document);
void materialCylinderWinOpen(edit3dDef& document);

} // namespace vandrel
