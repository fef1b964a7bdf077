/*
 * Turns failures into a `fileReasonDef` and that into sentences for the user. One half guesses
 * from the first bytes what a file of the wrong kind is; the other places damage by byte or maps a
 * system error to a fault. `reasonWords` puts the `detail` into a sentence, so each function that
 * makes a reason must phrase it to fit there.
 */
#include "base/io/file_reason.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace vandrel {
namespace {

struct signatureDef {
    // Compared as a prefix. A view made from a plain literal ends at its first zero byte, so a
    // start that holds one must give its length.
    std::string_view start;
    std::string_view look;
};

// Most specific first. Our own files start with the tag of their first chunk.
constexpr signatureDef signatures[] = {
    {"edit3d  ", "a 3D document (.3de)"},
    {"object3d", "a 3D object (.3do)"},
    {"poly2d  ", "a 2D profile (.p2d)"},
    {"poly3d  ", "a 3D path (.p3d)"},
    {"palobj  ", "a palette (.pal)"},
    {"blob3d  ", "a blob file (.blb)"},
    {"#VRML V1.0", "VRML 1.0"},
    {"#VRML V2.0", "VRML 2.0"},
    {"#VRML", "VRML of another version"},
    {"#X3D", "X3D"},
    {"\x89PNG", "a PNG image"},
    {"\xFF\xD8\xFF", "a JPEG image"},
    {"GIF8", "a GIF image"},
    {"BM", "a BMP image"},
    {"IDP2", "a Quake 2 model"},
    {"IDPO", "a Quake model"},
    {"PK\x03\x04", "a ZIP archive"},
    {"%PDF", "a PDF document"},
    {"\x7F"
     "ELF",
     "a program"},
    {"solid ", "an STL model"},
    {{"\0\1\0\0", 4}, "a TrueType font"},
    {"true", "a TrueType font"},
    {"OTTO", "an OpenType font with PostScript outlines"},
};

struct iffFormDef {
    // The four characters at byte 8, after "FORM" and a 4-byte size.
    std::string_view type;
    std::string_view look;
};

constexpr iffFormDef iffForms[] = {
    {"LWOB", "LightWave LWOB"},
    {"LWO2", "LightWave LWO2"},
    {"LWLO", "a LightWave layered object"},
    {"ILBM", "an IFF picture"},
};

// Empty when the bytes are no such container or are too short to hold a type. A type that is not
// in the table still gets the general words.
std::string_view iffLook(std::string_view text) {
    if (!text.starts_with("FORM") || text.size() < 12) {
        return {};
    }
    const std::string_view type = text.substr(8, 4);
    for (const auto& [form, look] : iffForms) {
        if (type == form) {
            return look;
        }
    }
    return "an IFF file";
}

/// The main chunk of a 3D Studio file, 0x4D4D, little-endian, with its size.
bool looksLikeStudio(byteSpan bytes) {
    // The two bytes of the id and four of the size must be there, though the size is not compared.
    return bytes.size() >= 6 && bytes[0] == 0x4D && bytes[1] == 0x4D;
}

/// A DXF drawing starts with a group code 0 and a section, or with comments (999).
bool looksLikeDxf(std::string_view text) {
    // Group codes are often padded, as in "  0", so leading blanks are skipped before the
    // comparison.
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return false;
    }
    text.remove_prefix(start);
    // A lone 0 or 999 could begin any list of numbers, so "SECTION" must also follow within 64
    // characters. A drawing with longer opening comments passes as text instead.
    return (text.starts_with("0\n") || text.starts_with("0\r\n") || text.starts_with("999")) &&
           text.substr(0, 64).find("SECTION") != std::string_view::npos;
}

/// Text: no NUL and few control characters in the first kilobytes. UTF-8 passes as text.
bool looksLikeText(byteSpan bytes) {
    const byteSpan start = bytes.first(std::min<std::size_t>(bytes.size(), 4096));
    const auto isControl = [](std::uint8_t byte) {
        return byte < 0x20 && byte != '\n' && byte != '\r' && byte != '\t' && byte != '\f';
    };
    // At most one control character in a hundred: 4096 bytes may hold 40, and fewer than 100 bytes
    // none.
    return std::ranges::find(start, 0) == start.end() &&
           std::ranges::count_if(start, isControl) * 100 <= std::ssize(start);
}

} // namespace

// The tests run from definite to vague, and the first that fits wins. Emptiness comes first
// because `looksLikeText` accepts no bytes at all. Unknown binary data gives an empty string, for
// which `reasonWords` leaves out the guess.
std::string fileLook(byteSpan bytes) {
    const std::string_view text = asText(bytes);
    if (bytes.empty()) {
        return "an empty file";
    }
    for (const auto& [start, look] : signatures) {
        if (text.starts_with(start)) {
            return std::string(look);
        }
    }
    if (const std::string_view look = iffLook(text); !look.empty()) {
        return std::string(look);
    }
    if (looksLikeStudio(bytes)) {
        return "a 3D Studio file";
    }
    if (looksLikeDxf(text)) {
        return "a DXF drawing";
    }
    return looksLikeText(bytes) ? "a text file" : "";
}

fileReasonDef otherKind(byteSpan bytes) {
    return {.fault = fileFault::otherKind, .detail = fileLook(bytes)};
}

// The detail completes "It is ...": forms "VRML 2.0" and "VRML 1.0" give "It is VRML 2.0, and only
// VRML 1.0 is read."
fileReasonDef otherVariant(std::string_view form, std::string_view readForm) {
    return {.fault = fileFault::otherVariant,
            .detail = fmt::format("{}, and only {} is read", form, readForm)};
}

fileReasonDef damagedAt(const byteReader& in) {
    // Every read succeeded, so the contents were refused and there is no failed read to point at.
    if (in.ok()) {
        return {.fault = fileFault::damaged};
    }
    // The size that a cut file should have is known only from a block whose size it gives.
    if (in.neededSize() > in.size()) {
        return {.fault = fileFault::damaged,
                .detail =
                    fmt::format("at byte {} of the {} that it should hold", in.size(), in.neededSize())};
    }
    // A reader over the whole file that ran out names the end of the file. A section names where
    // its failed read began, counted in the whole file: a section from byte 12 that fails 8 bytes
    // in gives byte 20.
    return damagedAtByte(in.ranPastEnd() ? in.size() : in.failurePosition());
}

fileReasonDef damagedAtByte(std::size_t position) {
    return {.fault = fileFault::damaged, .detail = fmt::format("at byte {}", position)};
}

// Changes the reach alone; `reasonWords` does not look at it, so the words stay the same.
fileReasonDef readPast(fileReasonDef damage) {
    damage.reach = damageReach::readPast;
    return damage;
}

// The words follow a colon, so a leading capital is lowered. They are copied at once, as
// `strerror` may reuse its buffer.
std::string errorWords(int error) {
    std::string words = std::strerror(error);
    if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z') {
        words[0] = static_cast<char>(words[0] - 'A' + 'a');
    }
    return words;
}

// `error` is an `errno` value, or 0 when none is known. The folder is looked at here because the
// number alone does not tell a missing folder from another missing part of the path.
fileReasonDef writeFault(int error, const std::string& target) {
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    std::error_code unknown;
    // An empty parent means the current directory. With an error code passed, a failed query
    // counts as missing instead of throwing.
    const bool isMissing = !std::filesystem::is_directory(folder.empty() ? "." : folder, unknown);
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return {.fault = fileFault::diskFull};
    case ENOENT:
    case ENOTDIR:
        return isMissing ? fileReasonDef{.fault = fileFault::folderMissing}
                         : fileReasonDef{.fault = fileFault::writeFailed, .detail = errorWords(error)};
    case EACCES:
    case EPERM:
        return {.fault = fileFault::folderNotWritable};
    case EROFS:
        return {.fault = fileFault::readOnlyDisk};
    // Kept from the default, where `strerror(0)` would add words of success to a failure.
    case 0:
        return {.fault = fileFault::writeFailed};
    default:
        return {.fault = fileFault::writeFailed, .detail = errorWords(error)};
    }
}

std::string reasonWords(const fileReasonDef& reason) {
    const std::string& detail = reason.detail;
    // Suits the sentences that end in a colon and a cause. The others place `detail` themselves or
    // do not use it.
    const std::string after = detail.empty() ? "" : ": " + detail;
    // There is no default, so a compiler that checks enum switches can point out a new fault
    // without words.
    switch (reason.fault) {
    case fileFault::none:
        return {};
    case fileFault::missing:
        return "The file does not exist.";
    case fileFault::unreadable:
        return "The file cannot be read" + after + ".";
    case fileFault::otherKind:
        return "It is not a file of this kind" + (detail.empty() ? "" : ": it looks like " + detail) + ".";
    case fileFault::otherVariant:
        return "It is " + detail + ".";
    case fileFault::damaged:
        return "It is damaged or cut short" + (detail.empty() ? "" : " " + detail) + ".";
    case fileFault::noFaces:
        return "It holds no face" + after + ".";
    case fileFault::folderMissing:
        return "The folder does not exist.";
    case fileFault::folderNotWritable:
        return "Writing in the folder is not allowed.";
    case fileFault::notWritable:
        return "The file cannot be written over" + after + ".";
    case fileFault::diskFull:
        return "The disk is full.";
    case fileFault::readOnlyDisk:
        return "The disk is read-only.";
    case fileFault::writeFailed:
        return "Writing failed" + after + ".";
    case fileFault::unknownSuffix:
        // Needs a `detail`, unlike the sentences that can drop theirs.
        return "The name must end in " + detail + ".";
    case fileFault::tooLarge:
        return "This format cannot hold the data.";
    }
    return {};
}

std::string withReason(const std::string& message, const fileReasonDef& reason) {
    const std::string words = reasonWords(reason);
    // A reason without a fault has no words, and the message then stays free of a trailing line
    // break.
    return words.empty() ? message : message + "\n" + words;
}

} // namespace vandrel
