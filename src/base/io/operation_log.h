#pragma once

// "vandrel.log", the journal of the user's operations. While it is not open, every call does nothing.

#include <fmt/core.h>

#include <string_view>

namespace vandrel {

/// Starts the log afresh in the current directory.
void initModelerLogFile();
void closeModelerLogFile();

/// Writes one line, which is on disk when the call returns.
void addModelerLogFile(std::string_view line);

/// Writes one formatted line: `addModelerLogFile("load file : {}", path)`.
template <class First, class... Others>
void addModelerLogFile(fmt::format_string<const First&, const Others&...> format, const First& first,
                       const Others&... others) {
    addModelerLogFile(fmt::format(format, first, others...));
}

/// Writes "label (x, y, z)".
template <class Vector>
void addVectorModelerLogFile(std::string_view label, const Vector& v) {
    addModelerLogFile("{} ({:g}, {:g}, {:g})", label, v.x, v.y, v.z);
}

} // namespace vandrel
