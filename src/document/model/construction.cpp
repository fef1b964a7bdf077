/*
 * Copies construction records without their control points and tells whether a record still has
 * what its builder needs.
 */
#include "document/model/construction.h"

namespace vandrel {

csg3dDef csg3dDup(csg3dDef record) {
    record.controlPoints.clear();
    for (csg3dDef& child : record.children) {
        // The children are stripped too, at any depth.
        child = csg3dDup(std::move(child));
    }
    return record;
}

bool csg3dHasSources(const csg3dDef& record) {
    switch (record.kind) {
    case csgKind::openLathe:
    case csgKind::closedLathe:
    case csgKind::pyramid:
    case csgKind::face:
        return record.path2d.has_value();
    case csgKind::extrusion:
    case csgKind::skin:
        return record.path2d && record.path3d;
    case csgKind::blob:
        return record.blob.has_value();
    case csgKind::terrain:
        return record.heightfield.has_value();
    case csgKind::plant:
        return record.lsystem.has_value();
    // Kinds without a case, and unknown numbers from a file, are asked for no source.
    default:
        return true;
    }
}

} // namespace vandrel
