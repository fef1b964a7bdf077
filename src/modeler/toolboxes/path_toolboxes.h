#pragma once

#include "document/model/document.h"

namespace vandrel {

void path2dCancelCallback(edit3dDef& document);
/// From a blob's path this goes back to the blob.
void poly3dCancelCallback(edit3dDef& document);

} // namespace vandrel
