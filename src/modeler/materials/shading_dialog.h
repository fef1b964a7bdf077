#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Lets the user choose how one face is drawn, and converts the face. False after Cancel.
bool materialSelectWinOpen(edit3dDef& document, obj3dDef& mesh, int face);

/// Brings the face's normals and texture in line with its draw mode. Asks for a texture when it needs one;
/// without one, and in the modes that cannot be edited, the face becomes flat.
void materialUpdateFace(edit3dDef& document, obj3dDef& mesh, int face);

} // namespace vandrel
