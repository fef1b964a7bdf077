#pragma once

#include <cstdint>
#include <functional>

namespace vandrel {

/// Told how far a long operation has come. Never empty: pass `progressEmpty` to hear nothing.
using progressFunc = std::function<void(std::int64_t done, std::int64_t total)>;

inline void progressEmpty(std::int64_t /*done*/, std::int64_t /*total*/) {}

/// The same for work that can be stopped: false asks it to stop.
using stoppableProgressFunc = std::function<bool(std::int64_t done, std::int64_t total)>;

inline bool progressGoesOn(std::int64_t /*done*/, std::int64_t /*total*/) {
    return true;
}

} // namespace vandrel
