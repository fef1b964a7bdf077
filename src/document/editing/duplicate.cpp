/*
 * Places copies of an object and decides beforehand, by a face count, whether a number of copies
 * may be made.
 */
#include "document/editing/duplicate.h"

#include "base/core/limits.h"
#include "document/editing/object_ops.h"

#include <fmt/format.h>

namespace vandrel {

void addStandingCopy(edit3dDef& document, const editObj3dDef& source, vector3dDef place, vector3dDef up) {
    // Mirrors the box's top in its center to find the bottom: center 5 and top 8 give 2.
    const vector3dDef bottom = {source.center.x, source.center.y, 2 * source.center.z - source.maxCorner.z};
    editObj3dMove(edit3dAddObject(document, dupEditObj3d(source)), bottom, {0, 0, 1}, place, up);
}

namespace {

constexpr int facesWorthOfAnObject = 8; // Even an object without faces takes room.

// 100 copies of a 12-face mesh count as 100 * (12 + 8) = 2000. The product is a double, so a huge
// typed count can't overflow an integer.
double facesOfCopies(const editObj3dDef& source, double count) {
    return count * (source.mesh.nbFace() + facesWorthOfAnObject);
}

} // namespace

bool copiesFit(const editObj3dDef& source, double count) {
    return meshSizeFits(facesOfCopies(source, count));
}

std::string copiesRefusal(const editObj3dDef& source, double count, int fewest) {
    if (count < fewest) {
        return fmt::format("{:.0f} copies: {} or more are made.", count, fewest);
    }
    if (!copiesFit(source, count)) {
        return fmt::format("{:.0f} copies count as {}", count, meshSizeRefusal(facesOfCopies(source, count)));
    }
    return {};
}

} // namespace vandrel
