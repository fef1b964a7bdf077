/*
 * Rounds each coordinate to its own axis's grid step, so with step 0.5 the coordinate 1.25 becomes
 * 1.5, and keeps one whose snapped value would not be finite.
 */
#include "document/editing/grid_snap.h"

namespace vandrel {

vector3dDef ed3ddrawToGrid(const edit3dDef& document, vector3dDef point) {
    for (int axis = 0; axis < 3; ++axis) {
        const float step = std::abs(document.gridStep[axis]);
        const float snapped = step > 0 ? std::floor(point[axis] / step + 0.5F) * step : point[axis];
        if (std::isfinite(snapped)) {
            point[axis] = snapped;
        }
    }
    return point;
}

} // namespace vandrel
