#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Lets the user place the texture of one face, or take another. Does nothing for a face without a texture.
void materialTextureWinOpen(edit3dDef& document, obj3dDef& mesh, int face);

} // namespace vandrel
