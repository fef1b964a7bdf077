#pragma once

// A frame: set the canvas and the camera, register a light and the meshes (see lib3d.h), then call one of
// the functions here. They paint the front faces from far to near and empty the object table. Each gives the
// number of meshes that survived the culling, or 0 when there was no front face.

#include "render3d/scanline/lib3d.h"

namespace vandrel {

/// In perspective, each face in its own mode.
int lib3dProcess();

/// In perspective, every face flat-shaded.
int lib3dProcessFlat();

/// Every face filled with its plain colour and outlined in `border`.
int lib3dProcessBorder(colorIndex border, bool iso);

/// The number of front faces in the last frame.
[[nodiscard]] int countDrawFace3d();

} // namespace vandrel
