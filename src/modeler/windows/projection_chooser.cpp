/*
 * Asks with three icon buttons and casts the answer to `projectionKind`, so their order must match
 * it.
 */
#include "modeler/windows/projection_chooser.h"

#include "modeler/icons/tool_icons.h"
#include "modeler/windows/button_chooser.h"

namespace vandrel {

projectionKind textureMode3dWinOpen() {
    return static_cast<projectionKind>(
        chooseByButton("Texture Type", "Texture projection :", {{&i_sphere}, {&i_cylind}, {&i_plane}}));
}

} // namespace vandrel
