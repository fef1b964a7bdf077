#include "base/io/file_names.h"

#include <filesystem>

namespace vandrel {
namespace {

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

} // namespace vandrel
