#pragma once

// Our own files are trees of chunks: an 8-character tag, the payload size as a big-endian 32-bit number,
// then the payload. A stored type has a writer, `writeXChunk(out, value)`, which writes the whole chunk,
// and a reader, `readXChunk(payload)`, which gives none for a payload that it cannot trust.

#include "base/io/files.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

constexpr std::size_t chunkTagSize = 8;
constexpr std::size_t chunkHeaderSize = 12;

/// A tag as the program names it: exactly eight characters, checked when compiling.
struct chunkTag {
    consteval chunkTag(const char (&characters)[chunkTagSize + 1]) : text(characters, chunkTagSize) {}
    bool operator==(std::string_view stored) const { return text == stored; }

    std::string_view text;
};

constexpr chunkTag byteTag = "byte    ";
constexpr chunkTag wordTag = "word    ";
constexpr chunkTag dwordTag = "dword   ";
constexpr chunkTag floatTag = "float   ";
constexpr chunkTag stringTag = "string  ";

struct chunkHeaderDef {
    std::string_view tag; ///< Borrowed from the bytes being read.
    std::uint32_t size = 0;
};

struct chunkDef {
    chunkHeaderDef header;
    byteReader payload;

    [[nodiscard]] bool is(chunkTag tag) const { return tag == header.tag; }
};

/// The next chunk of `in`. None, and `in` fails, when its header or payload is cut short.
[[nodiscard]] std::optional<chunkDef> readChunk(byteReader& in);

/// Hands every remaining chunk of `in` to `visit(chunkDef&)`, which answers false to refuse the data and
/// true otherwise, also for a tag it does not know. False when `visit` refused or a chunk was cut short.
template <class Visit>
[[nodiscard]] bool walkChunks(byteReader& in, Visit visit) {
    while (!in.atEnd()) {
        std::optional<chunkDef> chunk = readChunk(in);
        if (!chunk || !visit(*chunk) || !chunk->payload.ok()) {
            return false;
        }
    }
    return in.ok();
}

/// For visitors: moves what a reader gave into `target`, and answers whether it gave anything.
template <class Target, class T>
[[nodiscard]] bool readInto(Target& target, std::optional<T> value) {
    if (value) {
        target = std::move(*value);
    }
    return value.has_value();
}

// Inline, as a mesh writes a few chunks for every face.

/// Writes a header whose size `endChunk` fills in. Gives the position of the payload.
[[nodiscard]] inline std::size_t beginChunk(byteWriter& out, chunkTag tag) {
    out.bytes(asBytes(tag.text).first<chunkTagSize>());
    out.u32(0);
    return out.size();
}

/// Fails `out` when the payload has reached 2 GiB, which the format cannot hold.
inline void endChunk(byteWriter& out, std::size_t payloadStart) {
    const std::size_t size = out.size() - payloadStart;
    if (size > std::numeric_limits<std::int32_t>::max()) {
        out.fail();
    }
    out.patchU32(payloadStart - sizeof(std::uint32_t), size);
}

/// Writes one chunk, whose payload is whatever `writePayload()` adds to `out`.
template <class WritePayload>
void writeChunk(byteWriter& out, chunkTag tag, WritePayload writePayload) {
    const std::size_t payloadStart = beginChunk(out, tag);
    writePayload();
    endChunk(out, payloadStart);
}

/// The chunk of `tag` that begins `in`, a whole file. None, with the reason in `why`, when the file begins
/// otherwise or is cut short.
[[nodiscard]] std::optional<chunkDef> readFileChunk(byteReader& in, chunkTag tag, fileReasonDef* why);

/// Reads a file that starts with one chunk of `tag` through `read(payload)`. Gives an empty result (none,
/// null or false), with the reason in `why`, when the file cannot be read or starts otherwise.
template <class Read>
[[nodiscard]] auto loadChunkFile(const std::string& path, chunkTag tag, Read read,
                                 fileReasonDef* why = nullptr) {
    const std::optional<fileBytes> bytes = loadFile(path, why);
    byteReader in = bytes ? byteReader(*bytes) : byteReader();
    std::optional<chunkDef> chunk = bytes ? readFileChunk(in, tag, why) : std::nullopt;
    auto result = chunk ? read(chunk->payload) : decltype(read(in)){};
    if (chunk && !result) {
        setReason(why, damagedAt(chunk->payload));
    }
    return result;
}

/// Stores the chunk that `write(out, value)` makes as a file. False leaves the old file intact and gives the
/// reason in `why`.
template <class Write, class T>
[[nodiscard]] bool saveChunkFile(const std::string& path, Write write, const T& value,
                                 fileReasonDef* why = nullptr) {
    return saveFileAsWritten(
        path, [&](byteWriter& out) { write(out, value); }, why);
}

void writeByteChunk(byteWriter& out, std::uint8_t value);
void writeWordChunk(byteWriter& out, std::uint16_t value);
void writeDwordChunk(byteWriter& out, std::uint32_t value);
void writeFloatChunk(byteWriter& out, float value);
void writeStringChunk(byteWriter& out, std::string_view text);

[[nodiscard]] std::optional<std::uint8_t> readByteChunk(byteReader& payload);
[[nodiscard]] std::optional<std::uint16_t> readWordChunk(byteReader& payload);
[[nodiscard]] std::optional<std::uint32_t> readDwordChunk(byteReader& payload);

/// The payload up to its first zero byte, or all of it.
[[nodiscard]] std::string readStringChunk(byteReader& payload);

} // namespace vandrel
