#pragma once

#include "document/animation/keyframe.h"

namespace vandrel {

/// Lets the user type the bone's values in a pose. Those of the root set the matrix of the whole pose; those
/// of any other bone are held within its limits.
void askJointValues(keyframeDef& keyframe, const bone3dDef& bone);

} // namespace vandrel
