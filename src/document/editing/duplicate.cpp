#include "document/editing/duplicate.h"

#include "base/core/limits.h"
#include "document/editing/object_ops.h"

namespace vandrel {

void addStandingCopy(edit3dDef& document, const editObj3dDef& source, vector3dDef place, vector3dDef up) {
    const vector3dDef bottom = {source.center.x, source.center.y, 2 * source.center.z - source.maxCorner.z};
    editObj3dMove(edit3dAddObject(document, dupEditObj3d(source)), bottom, {0, 0, 1}, place, up);
}

bool copiesFit(const editObj3dDef& source, double count) {
    constexpr int facesWorthOfAnObject = 8; // Even an object without faces takes room.
    return meshSizeFits(count * (source.mesh.nbFace() + facesWorthOfAnObject));
}

} // namespace vandrel
