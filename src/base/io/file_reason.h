#pragma once

// Why a file could not be read or written, carried from where it is known up to the command, which shows
// `reasonWords` under its own message.

#include "base/io/byte_reader.h"

#include <cstdint>
#include <string>

namespace vandrel {

enum class fileFault : std::uint8_t {
    none,
    missing,       ///< No file of that name.
    unreadable,    ///< `detail` says why, when known.
    otherKind,     ///< `detail` names what the file looks like, when known.
    otherVariant,  ///< Of the reader's family but a form it does not read; `detail` says which and what is
                   ///< read.
    damaged,       ///< `detail` says where, when the reader knows.
    noFaces,       ///< Read whole, but nothing became a face; `detail` says what was found and what is taken.
    folderMissing, ///< The folder to write into does not exist.
    folderNotWritable, ///< The folder to write into does not allow new files to this user.
    notWritable,       ///< The file to replace cannot be written over; `detail` says why.
    diskFull,
    readOnlyDisk,  ///< The folder lies on a file system that is mounted read-only.
    writeFailed,   ///< `detail` says why, when known.
    unknownSuffix, ///< `detail` lists the suffixes that are written.
    tooLarge,      ///< The data does not fit the format.
};

/// How far a reader that keeps what is whole read a damaged file.
enum class damageReach : std::uint8_t {
    endsThere, ///< Nothing of the file after the damage is read.
    readPast,  ///< The damaged part is left out, and the reading goes on after it.
};

struct fileReasonDef {
    fileFault fault = fileFault::none;
    std::string detail;
    damageReach reach = damageReach::endsThere; ///< Of a file that is `damaged`.

    [[nodiscard]] bool known() const { return fault != fileFault::none; }
};

/// One line in plain words; empty for `none`.
[[nodiscard]] std::string reasonWords(const fileReasonDef& reason);

/// `message`, with the reason's words on a line of their own when there are any.
[[nodiscard]] std::string withReason(const std::string& message, const fileReasonDef& reason);

/// Stores `reason` where the caller asked for one. Optional reasons are passed as a pointer that may be null.
inline void setReason(fileReasonDef* where, fileReasonDef reason) {
    if (where != nullptr) {
        *where = std::move(reason);
    }
}

/// What the bytes seem to be, such as "a text file" or "LightWave LWO2"; empty when nothing is recognised.
[[nodiscard]] std::string fileLook(byteSpan bytes);

/// A file that is not of the kind its reader takes.
[[nodiscard]] fileReasonDef otherKind(byteSpan bytes);

/// A file of the family that its reader takes, in a form that it does not read: "`form`, and only `readForm`
/// is read".
[[nodiscard]] fileReasonDef otherVariant(std::string_view form, std::string_view readForm);

/// A file whose reader `in` failed: damaged, at the byte where it ran out.
[[nodiscard]] fileReasonDef damagedAt(const byteReader& in);

/// A file that is damaged, or cut short, at byte `position`.
[[nodiscard]] fileReasonDef damagedAtByte(std::size_t position);

/// `damage` of a file whose reading leaves the damaged part out and goes on after it.
[[nodiscard]] fileReasonDef readPast(fileReasonDef damage);

/// The system's words for an error number, as part of a sentence: "permission denied".
[[nodiscard]] std::string errorWords(int error);

/// Why writing `target` failed with the system's `error` number. A folder that exists is not called missing,
/// whatever the number: some, such as those of /proc, answer that no such file can be made.
[[nodiscard]] fileReasonDef writeFault(int error, const std::string& target);

} // namespace vandrel
