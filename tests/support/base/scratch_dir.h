#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vandrel {

/// An empty folder that is the current directory while the record lives, and is removed afterwards.
class scratchDir {
public:
    scratchDir();
    scratchDir(const scratchDir&) = delete;
    scratchDir& operator=(const scratchDir&) = delete;
    ~scratchDir();

    [[nodiscard]] std::string path(std::string_view name = {}) const { return folder / name; }

private:
    std::filesystem::path previous;
    std::filesystem::path folder;
};

/// Makes every write beyond `bytes` of a file fail while it lives, like a full disk.
class fileSizeLimit {
public:
    explicit fileSizeLimit(std::size_t bytes);
    fileSizeLimit(const fileSizeLimit&) = delete;
    fileSizeLimit& operator=(const fileSizeLimit&) = delete;
    ~fileSizeLimit();

private:
    std::size_t previous;
};

void putFile(const std::string& path, std::string_view contents);

/// Empty when the file cannot be read.
[[nodiscard]] std::string fileContents(const std::string& path);

/// Runs a shell command and gives what it printed. The test fails unless it exits with 0.
std::string runTool(const std::string& command);

/// The path of a program that was built beside the running one.
[[nodiscard]] std::string builtProgram(std::string_view name);

} // namespace vandrel
