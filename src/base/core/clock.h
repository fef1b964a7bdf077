#pragma once

#include <cstdint>

namespace vandrel {

/// The time of day in milliseconds. It wraps, so only differences have a meaning.
[[nodiscard]] std::uint32_t getTime();

/// The time of day in seconds: the default seed of the random effects.
[[nodiscard]] std::uint32_t clockSeed();

} // namespace vandrel
