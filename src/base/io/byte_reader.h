#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vandrel {

using byteSpan = std::span<const std::uint8_t>;

[[nodiscard]] inline std::string_view asText(byteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

[[nodiscard]] inline byteSpan asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The one way to read binary data. It borrows its bytes and never leaves them: a read past the end gives
/// zeros and fails the reader for good, so a run of reads needs one `ok()` at its end.
class byteReader {
public:
    byteReader() = default;
    explicit byteReader(byteSpan bytes) : all(bytes) {}

    [[nodiscard]] bool ok() const { return !failed; }
    [[nodiscard]] bool atEnd() const { return remaining() == 0; }
    [[nodiscard]] std::size_t size() const { return all.size(); }
    [[nodiscard]] std::size_t position() const { return offset; }
    [[nodiscard]] std::size_t remaining() const { return all.size() - offset; }

    /// Where in the whole file the next read begins, for telling the user.
    [[nodiscard]] std::size_t filePosition() const { return origin + offset; }

    /// Where in the whole file the first failed read began, for telling the user.
    [[nodiscard]] std::size_t failurePosition() const { return failedAt; }

    /// Whether a read of a reader over the whole file ran past its end, which is then where the file was cut.
    [[nodiscard]] bool ranPastEnd() const { return origin == 0 && neededEnd > 0; }

    /// How long a reader over the whole file found that the file should be, from a block whose size the file
    /// gives that ran past its end; 0 otherwise. A plain value that ran past tells only where the file ends,
    /// not how long it should be.
    [[nodiscard]] std::size_t neededSize() const { return origin == 0 && isDeclaredEnd ? neededEnd : 0; }

    /// Whether a stored `count` of items of `itemSize` bytes can be true. Ask before allocating for it.
    [[nodiscard]] bool holds(std::int64_t count, std::size_t itemSize) const {
        return !failed && count >= 0 && static_cast<std::uint64_t>(count) <= remaining() / itemSize;
    }

    /// `value`, or none when any read so far has failed.
    template <class T>
    [[nodiscard]] std::optional<T> checked(T value) const {
        return failed ? std::nullopt : std::optional<T>(std::move(value));
    }

    void fail() {
        if (!failed) {
            failedAt = origin + offset;
        }
        failed = true;
        offset = all.size();
    }

    void seek(std::size_t newPosition) {
        if (failed || newPosition > all.size()) {
            fail();
        } else {
            offset = newPosition;
        }
    }

    void skip(std::size_t count) { bytes(count); }

    /// The next `count` bytes; empty when there are fewer.
    byteSpan bytes(std::size_t count) {
        if (count > remaining()) {
            if (!failed) {
                neededEnd = offset + count;
            }
            fail();
            return {};
        }
        offset += count;
        return {all.data() + offset - count, count};
    }

    /// A reader over the next `count` bytes; a failed one when there are fewer.
    byteReader section(std::size_t count) {
        const std::size_t start = origin + offset;
        isDeclaredEnd = isDeclaredEnd || (!failed && count > remaining());
        byteReader inner(bytes(count));
        inner.origin = start;
        inner.failed = failed;
        inner.failedAt = failedAt;
        return inner;
    }

    std::uint8_t u8() { return unsignedValue<std::uint8_t, std::endian::big>(); }

    // Big-endian, as in our own files.
    std::uint16_t u16() { return unsignedValue<std::uint16_t, std::endian::big>(); }
    std::uint32_t u32() { return unsignedValue<std::uint32_t, std::endian::big>(); }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    float f32() { return std::bit_cast<float>(u32()); }

    std::uint16_t u16Little() { return unsignedValue<std::uint16_t, std::endian::little>(); }
    std::uint32_t u32Little() { return unsignedValue<std::uint32_t, std::endian::little>(); }
    std::int16_t i16Little() { return static_cast<std::int16_t>(u16Little()); }
    std::int32_t i32Little() { return static_cast<std::int32_t>(u32Little()); }
    float f32Little() { return std::bit_cast<float>(u32Little()); }

private:
    template <class T, std::endian order>
    T unsignedValue() {
        const std::uint8_t* source = bytes(sizeof(T)).data();
        T value = 0;
        if (source != nullptr) {
#pragma GCC unroll 4
            for (std::size_t i = 0; i < sizeof(T); ++i) {
                value |= T{source[i]} << 8 * (order == std::endian::big ? sizeof(T) - 1 - i : i);
            }
        }
        return value;
    }

    byteSpan all;
    std::size_t offset = 0;
    std::size_t origin = 0; ///< Of `all` in the bytes that a section was taken from.
    std::size_t failedAt = 0;
    std::size_t neededEnd = 0;
    bool isDeclaredEnd = false; ///< `neededEnd` is the end of a section, not of a plain value.
    bool failed = false;
};

} // namespace vandrel
