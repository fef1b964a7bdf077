#pragma once

#include <cstdint>
#include <cstdlib>

namespace vandrel {

/// The next number of the minimal-standard generator, 1 to 2^31 - 2. Stored plants regrow from their seed,
/// so the sequence must never change.
int vdRand();

/// The top bit is ignored, and 0 counts as 1.
void vdSrand(std::uint32_t seed);

/// The standard library's generator without its four lowest bits. Effects seed it with `std::srand`.
inline int coarseRand() {
    return std::rand() >> 4;
}

} // namespace vandrel
