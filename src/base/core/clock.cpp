/*
 * Reads the system clock as a 32-bit count of milliseconds or of seconds.
 */
#include "base/core/clock.h"

#include <chrono>

namespace vandrel {
namespace {

template <class Unit>
std::uint32_t timeOfDay() {
    // Counts from the clock's epoch, not from midnight, and keeps the low 32 bits: milliseconds
    // start again from 0 about every 49.7 days.
    return std::chrono::duration_cast<Unit>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

std::uint32_t getTime() {
    return timeOfDay<std::chrono::milliseconds>();
}

std::uint32_t clockSeed() {
    return timeOfDay<std::chrono::seconds>();
}

} // namespace vandrel
