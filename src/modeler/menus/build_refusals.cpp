#include "modeler/menus/build_refusals.h"

#include "base/core/limits.h"
#include "base/core/numbers.h"
#include "generators/blob/blob_grid.h"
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
    case buildFault::gridTooLarge:
    case buildFault::tooCoarse:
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
    case buildFault::gridTooLarge:
    case buildFault::tooCoarse:
        break;
    }
    return {};
}

std::string blobRefusal(buildFault fault, const blobDef& blob, float gridStep) {
    const std::string step = numberText(gridStep, readBackDigits);
    const std::string threshold = numberText(blob.threshold, readBackDigits);
    switch (fault) {
    case buildFault::tooLarge:
        return fmt::format("At a grid step of {}, the blob would have too many faces: {}.", step,
                           meshLimitWords());
    case buildFault::gridTooLarge:
        return fmt::format("A grid step of {} needs more than the {} points that a grid may have.", step,
                           maxBlobGridPoints);
    case buildFault::noFaces:
        return fmt::format("The blob has no surface at the threshold {}.", threshold);
    case buildFault::tooCoarse:
        return fmt::format("A grid step of {} meets no surface of the blob at the threshold {}; a finer one "
                           "may.",
                           step, threshold);
    case buildFault::beyondReach:
        return coordinateRefusal();
    case buildFault::unnamed:
        break;
    }
    return {};
}

} // namespace vandrel
