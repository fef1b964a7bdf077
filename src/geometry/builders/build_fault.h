#pragma once

#include <cstddef>

namespace vandrel {

/// Why a builder gave null: its mesh would have more faces than a mesh may have (or, for a plant, too long a
/// string to rewrite), a blob's grid more points than a grid may have, its sources yield no face (for a blob:
/// its field never crosses the threshold), a blob's grid is too coarse to meet its surface, a blob's
/// components of a size below 0 span no grid, or a vertex lies beyond reach. `unnamed` is where a fault
/// starts: a builder that leaves it has named no cause, which no words may take for one of the others.
enum class buildFault { unnamed, tooLarge, gridTooLarge, noFaces, tooCoarse, negativeSize, beyondReach };

/// Null, with `why` in `fault` where the caller asks for it.
inline std::nullptr_t refuseBuild(buildFault* fault, buildFault why) {
    if (fault != nullptr) {
        *fault = why;
    }
    return nullptr;
}

} // namespace vandrel
