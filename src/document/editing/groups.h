#pragma once

#include "document/model/edit_object.h"

namespace vandrel {

/// One object of the members' meshes in their order, which remembers how to come apart again. Skeletons and
/// sequences are left behind.
[[nodiscard]] editObj3dDef merge3dObjects(std::span<editObj3dDef* const> members, std::string name);

/// The members of a group, last first. Empty for any other object, and for a group whose mesh no longer
/// falls into the parts it was made of.
[[nodiscard]] std::vector<editObj3dDef> unmerge3dObjects(const editObj3dDef& group);

/// Makes the rows of a group, and of the groups among its members, stop counting the faces at `dropped`
/// (ascending positions in its mesh), which a repair took out, so that the group still comes apart.
void forgetDroppedFaces(csg3dDef& record, std::span<const int> dropped);

} // namespace vandrel
