#pragma once

#include "document/model/edit_object.h"

#include <functional>

namespace vandrel {

/// Shows a slider for each free joint value of `keyframe`. Every change goes into the keyframe at once, poses
/// `object` and calls `showPose`. There is no Cancel.
void animValuesWinOpen(editObj3dDef& object, keyframeDef& keyframe, const std::function<void()>& showPose);

} // namespace vandrel
