#pragma once

#include "base/core/id_list.h"
#include "document/model/edit_object.h"

namespace vandrel {

/// Shows the counts of the scene and of each object. The user may rename the objects.
void stat3dWinOpen(idList<editObj3dDef>& objects);

} // namespace vandrel
