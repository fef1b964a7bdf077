#include "base/core/random.h"

#include <algorithm>

namespace vandrel {
namespace {

constexpr std::uint32_t modulus = 0x7FFFFFFF;
constexpr std::uint64_t multiplier = 16807;

std::uint32_t state = 1;

std::uint32_t nextlongrand(std::uint32_t seed) {
    // The one seed that is a multiple of the modulus repeats itself for ever.
    return seed == modulus ? seed : seed * multiplier % modulus;
}

} // namespace

int vdRand() {
    state = nextlongrand(state);
    return static_cast<int>(state);
}

void vdSrand(std::uint32_t seed) {
    state = std::max(seed & modulus, 1U);
}

} // namespace vandrel
