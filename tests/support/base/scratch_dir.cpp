/*
 * Gives a test a temporary folder, a cap on file size, and helpers for files and shell commands.
 * Both classes save process-wide state when constructed and put it back when destroyed, so nested
 * objects of one class must end in reverse order of creation.
 */
#include "support/base/scratch_dir.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

namespace vandrel {
namespace {

/// Gives the limit that held before.
std::size_t setFileSizeLimit(std::size_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Changes the soft limit alone; the hard limit goes back as read, so the soft one can be
    // raised again.
    const std::size_t previous = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

} // namespace

scratchDir::scratchDir() : previous(std::filesystem::current_path()) {
    // mkdtemp overwrites the six X in place, which is why the name is a writable string.
    std::string name = std::filesystem::temp_directory_path() / "vandrel-XXXXXX";
    EXPECT_NE(mkdtemp(name.data()), nullptr);
    folder = name;
    std::filesystem::current_path(folder);
}

scratchDir::~scratchDir() {
    std::error_code ignored;
    std::filesystem::current_path(previous, ignored);
    std::filesystem::remove_all(folder, ignored);
}

fileSizeLimit::fileSizeLimit(std::size_t bytes) : previous(setFileSizeLimit(bytes)) {
    // By default this signal ends the process; once ignored, a write past the limit fails with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
}

fileSizeLimit::~fileSizeLimit() {
    setFileSizeLimit(previous);
}

void putFile(const std::string& path, std::string_view contents) {
    // The flush makes a late write error show in the stream before it is tested.
    EXPECT_TRUE(std::ofstream(path, std::ios::binary) << contents << std::flush) << path;
}

std::string fileContents(const std::string& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

std::string runTool(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot start " << command;
        return {};
    }
    std::string output;
    std::array<char, 4096> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), pipe)) {
        output.append(block.data(), count);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

std::string builtProgram(std::string_view name) {
    // Does not depend on the current directory, which scratchDir changes.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

} // namespace vandrel
