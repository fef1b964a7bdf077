#pragma once

#include "base/core/memory.h"
#include "base/io/byte_writer.h"
#include "base/io/file_reason.h"

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>

namespace vandrel {

using fileBytes = trackedVector<std::uint8_t>;

/// The whole of a regular file. None, with the reason in `why`, when it is anything else, cannot be read or
/// is larger than 4 GiB.
[[nodiscard]] std::optional<fileBytes> loadFile(const std::string& path, fileReasonDef* why = nullptr);

/// The one way to write a file. The data goes to a temporary file beside the target, which only a
/// successful `commit` puts in its place; whatever else happens, the old file stays as it was.
class outputFile {
public:
    explicit outputFile(const std::string& path);
    outputFile(const outputFile&) = delete;
    outputFile& operator=(const outputFile&) = delete;
    ~outputFile();

    /// False once opening or any write has failed.
    [[nodiscard]] bool ok() const { return !failed; }

    /// Why the first failure happened.
    [[nodiscard]] const fileReasonDef& reason() const { return why; }

    void write(byteSpan data);
    void write(std::string_view text) { write(asBytes(text)); }

    /// Writes `data` over bytes written before, from `position` in the file on.
    void overwrite(std::size_t position, byteSpan data);

    template <class... Arguments>
    void print(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        fmt::format_to(fmt::appender(pending), format, std::forward<Arguments>(arguments)...);
        flushWhenFull();
    }

    /// Gets all data onto the disk without replacing the target yet, for files that must change together.
    [[nodiscard]] bool finish();

    /// Finishes, then replaces the target.
    [[nodiscard]] bool commit();

private:
    void flushWhenFull();
    void flush();
    void writeThrough(byteSpan data);
    void startSync();
    void failWith(fileReasonDef reason);

    std::string target;
    std::string temporary;
    fmt::memory_buffer pending;
    int descriptor = -1;
    std::size_t written = 0;
    std::size_t syncStarted = 0; ///< Where the disk has been asked to begin writing.
    bool failed = false;
    fileReasonDef why;
};

/// Commits `out`. False, with the reason in `why`, when that or an earlier write failed.
[[nodiscard]] bool commitFile(outputFile& out, fileReasonDef* why);

/// Stores `data` through an `outputFile`. False, with the old file intact and the reason in `why`, when
/// anything failed.
[[nodiscard]] bool saveFile(const std::string& path, const byteWriter& data, fileReasonDef* why = nullptr);

/// Stores what `write(out)` puts into a byteWriter as `saveFile` would, but hands it to the file while it is
/// being written, so that a large file needs no copy of itself in memory. False as for `saveFile`.
[[nodiscard]] bool saveFileAsWritten(const std::string& path, const std::function<void(byteWriter&)>& write,
                                     fileReasonDef* why = nullptr);

} // namespace vandrel
