#include "modeler/menus/build_refusals.h"

#include "base/core/limits.h"
#include "geometry/builders/height_mesh.h"

#include <fmt/format.h>

namespace vandrel {

std::string terrainRefusal(buildFault fault, const heightfieldDef& field) {
    switch (fault) {
    case buildFault::tooLarge:
        return meshSizeRefusal(heightMeshFaceCount(field.width, field.height));
    case buildFault::noFaces:
        return fmt::format("A height field of {} x {} has no faces to build: it takes at least 2 x 2.",
                           field.width, field.height);
    case buildFault::beyondReach:
        return coordinateRefusal();
    case buildFault::unnamed:
        break;
    }
    return {};
}

std::string plantRefusal(buildFault fault, int curveResolution) {
    switch (fault) {
    case buildFault::tooLarge:
        return fmt::format("At a curve resolution of {}, the plant would have too many faces: {}.",
                           curveResolution, meshLimitWords());
    case buildFault::noFaces:
        return "The plant has no faces to build.";
    case buildFault::beyondReach:
        return coordinateRefusal();
    case buildFault::unnamed:
        break;
    }
    return {};
}

} // namespace vandrel
