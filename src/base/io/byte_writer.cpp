#include "base/io/byte_writer.h"

#include "base/core/memory.h"

#include <algorithm>
#include <cstring>

namespace vandrel {

namespace {

// Small enough to stay in the cache while it fills.
constexpr std::size_t handOnSize = std::size_t{1} << 18;
// Held back, so that the sizes of the small chunks still open are patched in memory.
constexpr std::size_t keptSize = 4096;

} // namespace

void byteWriter::bufferDeleter::operator()(std::uint8_t* block) const {
    gStdFree(block);
}

void byteWriter::handOnRest() {
    if (handOn && used > 0) {
        handOn({buffer.get(), used});
        handedOn += std::exchange(used, 0);
    }
}

void byteWriter::patchLate(std::size_t position, std::uint32_t value) {
    late.push_back({position, value});
}

// Reallocation lets the system move a large buffer's pages instead of copying them.
void byteWriter::grow(std::size_t count) {
    if (handOn && used >= handOnSize) {
        handOn({buffer.get(), used - keptSize});
        handedOn += used - keptSize;
        std::memmove(buffer.get(), buffer.get() + used - keptSize, keptSize);
        used = keptSize;
        if (count <= capacity - used) {
            return;
        }
    }
    constexpr std::size_t firstCapacity = 4096;
    capacity = std::max({firstCapacity, 2 * capacity, used + count});
    buffer.reset(static_cast<std::uint8_t*>(gStdRealloc(buffer.release(), capacity)));
}

} // namespace vandrel
