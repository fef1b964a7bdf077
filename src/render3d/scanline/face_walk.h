#pragma once

// A face record spans several cache lines, and the passes of a frame run over a million of them. The
// processor does not fetch them soon enough by itself, so these walks ask for records a few steps ahead.

#include "render3d/mesh/obj3d.h"

namespace vandrel {

/// Asks the processor to fetch the whole of `record`, without waiting for it.
template <class Record>
void prefetchRecord(const Record& record) {
    constexpr std::size_t cacheLine = 64;
    const auto* bytes = reinterpret_cast<const char*>(&record);
    for (std::size_t offset = 0; offset < sizeof(Record); offset += cacheLine) {
        __builtin_prefetch(bytes + offset);
    }
    __builtin_prefetch(bytes + sizeof(Record) - 1);
}

/// Calls `visit` on each face of `obj`, in order.
template <class Visit>
void walkFaces(obj3dDef& obj, Visit visit) {
    constexpr int lookAhead = 12;
    const int count = obj.nbFace();
    for (int index = 0; index < count; ++index) {
        if (index + lookAhead < count) {
            prefetchRecord(obj.faces[index + lookAhead]);
        }
        visit(obj.faces[index]);
    }
}

} // namespace vandrel
