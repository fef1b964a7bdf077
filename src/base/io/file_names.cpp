/*
 * Splits paths at their suffix and finds existing files for a name that a model gives. The search
 * goes from strict to loose: each spelling is tried in each folder exactly, and the walk that
 * ignores case, part by part, comes after that. Results keep this order, and a file reached in two
 * ways is listed once.
 */
#include "base/io/file_names.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace vandrel {
namespace {

namespace fs = std::filesystem;

// Folds A to Z alone, whatever the locale; other bytes, such as those of accented letters in
// UTF-8, must be equal.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// The entry of `folder` called `part`, or else the first in name order that differs from it only in case.
std::optional<fs::path> entryIgnoringCase(const fs::path& folder, const fs::path& part) {
    std::error_code error;
    // "." and ".." are let through here because a directory listing leaves them out.
    if (fs::exists(folder / part, error) || part == "." || part == "..") {
        return folder / part;
    }
    // A listing comes in no fixed order, so the smallest name is kept: "wood.png" finds "WOOD.png"
    // before "Wood.png". A folder that cannot be opened gives none.
    std::optional<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.empty() ? "." : folder, error)) {
        const fs::path candidate = entry.path().filename();
        if (sameIgnoringCase(candidate.native(), part.native()) &&
            (!found || candidate < found->filename())) {
            found = folder / candidate;
        }
    }
    return found;
}

// Each part is looked up in the folder found for the part before it, without going back to try
// another folder that matched. A name with a root ignores `folder`.
std::optional<fs::path> fileIgnoringCase(const fs::path& folder, const fs::path& name) {
    std::optional<fs::path> path = name.has_root_path() ? name.root_path() : folder;
    for (const fs::path& part : name.relative_path()) {
        if (path = entryIgnoringCase(*path, part); !path) {
            return std::nullopt;
        }
    }
    std::error_code error;
    return fs::exists(*path, error) ? path : std::nullopt;
}

std::optional<fs::path> fileNamed(const fs::path& folder, const fs::path& name, bool inAnyCase) {
    if (inAnyCase) {
        return fileIgnoringCase(folder, name);
    }
    std::error_code error;
    return fs::exists(folder / name, error) ? std::optional(folder / name) : std::nullopt;
}

// Equal strings settle it without asking the disk; `equivalent` also recognises one file under two
// paths, such as through a link.
bool isListed(const std::vector<std::string>& found, const fs::path& path) {
    return std::ranges::any_of(found, [&](const std::string& listed) {
        std::error_code error;
        return listed == path.string() || fs::equivalent(listed, path, error);
    });
}

// In "maps.old/wood" the last match is the slash, so there is no suffix and the result is the
// length of the path. "a.tar.gz" is split before ".gz".
std::size_t suffixStart(std::string_view path) {
    const std::size_t last = path.find_last_of("./");
    return last != std::string_view::npos && path[last] == '.' ? last : path.size();
}

} // namespace

std::string fileSuffix(std::string_view path) {
    return std::string(path.substr(suffixStart(path)));
}

std::string fileWithoutSuffix(std::string_view path) {
    return std::string(path.substr(0, suffixStart(path)));
}

std::string absolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

std::vector<std::string> filesNamedBy(std::string_view name, const std::string& modelPath) {
    std::vector<std::string> found;
    if (name.empty()) {
        return found;
    }
    std::string slashed(name);
    std::ranges::replace(slashed, '\\', '/');
    const fs::path folders[] = {fs::path(), fs::path(modelPath).parent_path()};
    // The nesting sets the order of likelihood: case outermost, then spelling, then folder.
    // Repeats, as when `name` has no backslash or is absolute, are dropped by `isListed`.
    for (const bool inAnyCase : {false, true}) {
        for (const std::string_view spelling : {name, std::string_view(slashed)}) {
            for (const fs::path& folder : folders) {
                const std::optional<fs::path> path = fileNamed(folder, fs::path(spelling), inAnyCase);
                if (path && !isListed(found, *path)) {
                    found.push_back(path->string());
                }
            }
        }
    }
    return found;
}

} // namespace vandrel
