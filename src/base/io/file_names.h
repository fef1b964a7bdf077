#pragma once

#include <string>
#include <string_view>

namespace vandrel {

/// From the last "." of the last path component on; empty when it has none.
[[nodiscard]] std::string fileSuffix(std::string_view path);

[[nodiscard]] std::string fileWithoutSuffix(std::string_view path);

/// For a name that is kept: the file selector changes the current directory.
[[nodiscard]] std::string absolutePath(const std::string& path);

} // namespace vandrel
