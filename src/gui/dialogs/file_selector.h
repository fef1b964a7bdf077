#pragma once

// The file selector. It changes the current directory as the user moves about, also when cancelled, and the
// name it gives is relative to that: whoever keeps a name makes it absolute at once.

#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

/// The chosen name, or "" after Cancel.
[[nodiscard]] std::string selectFile();

/// As `selectFile`, listing only the files that pass a filter which the user can change.
[[nodiscard]] std::string selectFileFiltered(std::string_view filter);

/// `selectFileFiltered`, with none for no name.
[[nodiscard]] std::optional<std::string> askFile(std::string_view filter);

/// Whether `name` passes "*", "*part*", "*end", "start*" or a bare suffix such as ".pal", in any case.
[[nodiscard]] bool filterFile(std::string_view name, std::string_view filter);

} // namespace vandrel
