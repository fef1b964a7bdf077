#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

/// From the last "." of the last path component on; empty when it has none.
[[nodiscard]] std::string fileSuffix(std::string_view path);

[[nodiscard]] std::string fileWithoutSuffix(std::string_view path);

/// For a name that is kept: the file selector changes the current directory.
[[nodiscard]] std::string absolutePath(const std::string& path);

/// The files that a model's `name` for another file may mean, most likely first: the name as it stands, from
/// the current directory and then beside the model at `modelPath`, so that a model finds the file it always
/// found; then, for a name written with "\" between its folders, with "/" in its place. Files made on other
/// systems name files in any case, so last come the same places where a part of the name that no file has
/// exactly matches the first entry, in name order, that differs from it only in case. A folder, device or
/// pipe is given too, so that loading it says why it is not read. Empty when nothing of the name exists.
[[nodiscard]] std::vector<std::string> filesNamedBy(std::string_view name, const std::string& modelPath);

} // namespace vandrel
