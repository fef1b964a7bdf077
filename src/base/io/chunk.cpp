/*
 * Reads and writes one tagged chunk at a time, and the plain values stored in them. Writers go
 * through `writeChunk`, which patches the size once the payload is known; readers get a payload
 * already bounded to its chunk, so they cannot run into the next one.
 */
#include "base/io/chunk.h"

#include <algorithm>
#include <limits>

namespace vandrel {

std::optional<chunkDef> readChunk(byteReader& in) {
    const std::string_view tag = asText(in.bytes(chunkTagSize));
    const std::uint32_t size = in.u32();
    // The payload is taken before `checked` looks at the reader, so a cut tag, size or payload all
    // give none here.
    return in.checked(chunkDef{.header = {.tag = tag, .size = size}, .payload = in.section(size)});
}

std::optional<chunkDef> readFileChunk(byteReader& in, chunkTag tag, fileReasonDef* why) {
    // A copy, because a failed `in` stands at its end and `otherKind` needs the bytes from the
    // start.
    byteReader start = in;
    const byteSpan bytes = start.bytes(start.remaining());
    std::optional<chunkDef> chunk = readChunk(in);
    if (!chunk || !chunk->is(tag)) {
        // With the right tag the chunk can only be cut short: 20 bytes whose header promises 100
        // are reported as 20 of 112.
        const bool isTagged = tag == asText(bytes.first(std::min(bytes.size(), chunkTagSize)));
        setReason(why, isTagged ? damagedAt(in) : otherKind(bytes));
        return std::nullopt;
    }
    return chunk;
}

void writeByteChunk(byteWriter& out, std::uint8_t value) {
    writeChunk(out, byteTag, [&] { out.u8(value); });
}

void writeWordChunk(byteWriter& out, std::uint16_t value) {
    writeChunk(out, wordTag, [&] { out.u16(value); });
}

void writeDwordChunk(byteWriter& out, std::uint32_t value) {
    writeChunk(out, dwordTag, [&] { out.u32(value); });
}

void writeFloatChunk(byteWriter& out, float value) {
    writeChunk(out, floatTag, [&] { out.f32(value); });
}

void writeStringChunk(byteWriter& out, std::string_view text) {
    writeChunk(out, stringTag, [&] {
        out.text(text);
        // Counted in the size, so "abc" takes 4 bytes. A zero inside `text` would end it early
        // when read back.
        out.u8(0);
    });
}

std::optional<std::uint8_t> readByteChunk(byteReader& payload) {
    return payload.checked(payload.u8());
}

std::optional<std::uint16_t> readWordChunk(byteReader& payload) {
    return payload.checked(payload.u16());
}

std::optional<std::uint32_t> readDwordChunk(byteReader& payload) {
    return payload.checked(payload.u32());
}

std::string readStringChunk(byteReader& payload) {
    const std::string_view text = asText(payload.bytes(payload.remaining()));
    return std::string(text.substr(0, text.find('\0')));
}

} // namespace vandrel
