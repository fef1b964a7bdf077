#pragma once

#include "document/model/document.h"

namespace vandrel {

/// Replaces the face in the tool's saved mesh by the faces that the drawn edges enclose. That mesh stays as
/// it is when they enclose none.
void ed3ddrawFaceProceed(faceEdgesToolDef& tool);

} // namespace vandrel
