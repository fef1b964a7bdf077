#pragma once

#include "base/io/byte_reader.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace vandrel {

/// A number that `patchU32` changed after its bytes had been handed on.
struct latePatchDef {
    std::size_t position = 0;
    std::uint32_t value = 0;
};

/// Gathers binary data in memory, for `saveFile` to store. Made with a destination, it hands all but the
/// last few bytes on as it goes, so that a large file needs no copy of itself in memory.
class byteWriter {
public:
    using destination = std::function<void(byteSpan)>;

    byteWriter() = default;
    explicit byteWriter(destination handOn) : handOn(std::move(handOn)) {}

    /// False once something did not fit its format; such data must not be stored.
    [[nodiscard]] bool ok() const { return !failed; }
    void fail() { failed = true; }

    /// All that was written, handed on or not.
    [[nodiscard]] std::size_t size() const { return handedOn + used; }
    /// What was not handed on: everything, for a writer without a destination.
    [[nodiscard]] byteSpan written() const { return {buffer.get(), used}; }

    /// Hands on what is still held. The late patches are then all that the destination lacks.
    void handOnRest();
    [[nodiscard]] const std::vector<latePatchDef>& latePatches() const { return late; }

    void bytes(byteSpan data) { std::ranges::copy(data, extend(data.size())); }
    /// A run of bytes whose length is known when compiling, such as a tag, in one move.
    template <std::size_t count>
        requires(count != std::dynamic_extent)
    void bytes(std::span<const std::uint8_t, count> data) {
        std::memcpy(extend(count), data.data(), count);
    }
    void text(std::string_view characters) { bytes(asBytes(characters)); }
    void u8(std::uint8_t value) { *extend(1) = value; }

    // Big-endian, as in our own files.
    void u16(std::uint16_t value) { store<std::endian::big>(extend(2), value); }
    void u32(std::uint32_t value) { store<std::endian::big>(extend(4), value); }
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void f32(float value) { u32(std::bit_cast<std::uint32_t>(value)); }

    void u16Little(std::uint16_t value) { store<std::endian::little>(extend(2), value); }
    void u32Little(std::uint32_t value) { store<std::endian::little>(extend(4), value); }

    /// Overwrites the big-endian number written earlier at `position`.
    void patchU32(std::size_t position, std::uint32_t value) {
        assert(position + sizeof value <= size());
        if (position < handedOn) [[unlikely]] {
            patchLate(position, value);
        } else {
            store<std::endian::big>(buffer.get() + (position - handedOn), value);
        }
    }

private:
    struct bufferDeleter {
        void operator()(std::uint8_t* block) const;
    };

    template <std::endian order, class T>
    static void store(std::uint8_t* target, T value) {
#pragma GCC unroll 4
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            target[i] = value >> 8 * (order == std::endian::big ? sizeof(T) - 1 - i : i);
        }
    }

    std::uint8_t* extend(std::size_t count) {
        if (count > capacity - used) {
            grow(count);
        }
        used += count;
        return buffer.get() + used - count;
    }

    void grow(std::size_t count);
    void patchLate(std::size_t position, std::uint32_t value);

    std::unique_ptr<std::uint8_t, bufferDeleter> buffer;
    std::size_t used = 0;
    std::size_t capacity = 0;
    bool failed = false;
    destination handOn;
    std::size_t handedOn = 0;
    std::vector<latePatchDef> late;
};

} // namespace vandrel
