#include "base/io/byte_writer.h"

#include "base/core/memory.h"

#include <algorithm>

namespace vandrel {

void byteWriter::bufferDeleter::operator()(std::uint8_t* block) const {
    gStdFree(block);
}

// Reallocation lets the system move a large buffer's pages instead of copying them.
void byteWriter::grow(std::size_t count) {
    constexpr std::size_t firstCapacity = 4096;
    capacity = std::max({firstCapacity, 2 * capacity, used + count});
    buffer.reset(static_cast<std::uint8_t*>(gStdRealloc(buffer.release(), capacity)));
}

} // namespace vandrel
