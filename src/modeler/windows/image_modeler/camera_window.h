#pragma once

#include "modeler/windows/image_modeler/image_model.h"

namespace vandrel {

/// Lets the user drag the camera of every image but the first. A dragged camera looks at the origin.
void setCamWinOpen(imgModelerDef& model);

/// The sphere by which the user judges places and sizes.
[[nodiscard]] obj3dPtr referenceSphere();

/// What a camera is shown as: a box with a lens along +x.
[[nodiscard]] obj3dPtr camObj();

} // namespace vandrel
