#pragma once

#include <cstddef>

namespace vandrel {

/// Why a builder gave null: its mesh would have more faces than a mesh may have (or, for a plant, too long a
/// string to rewrite), its sources yield no face, or a vertex lies beyond reach. `unnamed` is where a fault
/// starts: a builder that leaves it has named no cause, which no words may take for one of the others.
enum class buildFault { unnamed, tooLarge, noFaces, beyondReach };

/// Null, with `why` in `fault` where the caller asks for it.
inline std::nullptr_t refuseBuild(buildFault* fault, buildFault why) {
    if (fault != nullptr) {
        *fault = why;
    }
    return nullptr;
}

} // namespace vandrel
