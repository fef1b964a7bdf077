#pragma once

#include "formats/readers/wavefront_reader.h"

namespace vandrel {

/// Sizes at which a file of a few lines is already read on several threads.
constexpr wobjThreadingDef fewLinesOnThreads = {.shortestStretch = 32, .fewestFacesOnAThread = 2};

/// The OBJ reader shares its work from `sizes` on while this lives.
class wobjThreadingFor {
public:
    explicit wobjThreadingFor(const wobjThreadingDef& sizes) { setWobjThreading(sizes); }
    wobjThreadingFor(const wobjThreadingFor&) = delete;
    wobjThreadingFor& operator=(const wobjThreadingFor&) = delete;
    ~wobjThreadingFor() { setWobjThreading({}); }
};

} // namespace vandrel
