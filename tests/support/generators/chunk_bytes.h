#pragma once

#include "base/io/chunk.h"

namespace vandrel {

/// The whole chunk that `write` makes of `value`.
template <class Write, class T>
[[nodiscard]] std::string chunkBytes(Write write, const T& value) {
    byteWriter out;
    write(out, value);
    return std::string(asText(out.written()));
}

/// What `read` makes of the bytes after the chunk's header, whatever size that declares.
template <class Read>
[[nodiscard]] auto readPayload(Read read, std::string_view chunk) {
    byteReader payload(asBytes(chunk.substr(std::min(chunkHeaderSize, chunk.size()))));
    return read(payload);
}

} // namespace vandrel
