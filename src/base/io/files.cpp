/*
 * Loads whole files into memory, and writes new ones so that a target is either replaced complete
 * or left alone. Loading sizes its buffer from the file's status and reads until that many bytes
 * have come. Writing gathers small pieces in `pending`, passes them to a temporary file, syncs
 * that file and renames it over the target. The first failure sets `failed`, after which later
 * writes are skipped, so callers may go on writing and ask for the result once, at the commit.
 */
#include "base/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

namespace vandrel {
namespace {

constexpr std::size_t pendingLimit = 1 << 16;
// The disk writes a large file while the rest is still being made, so that the sync at its end waits less.
constexpr std::size_t syncStep = std::size_t{8} << 20;
constexpr off_t maxFileSize = off_t{1} << 32;

/// Calls `transfer(done)` until it has moved `size` bytes.
template <class Transfer>
bool transferAll(std::size_t size, Transfer transfer) {
    errno = 0; // A transfer of nothing sets none.
    for (std::size_t done = 0; done < size;) {
        const ssize_t count = transfer(done);
        if (count > 0) {
            done += count;
        } else if (count == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Leaves `descriptor` open for the caller to close. A file that grows meanwhile is read up to the
// size first seen; one that shrinks fails.
std::optional<fileBytes> readRegularFile(int descriptor, fileReasonDef& why) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        why = {.fault = fileFault::unreadable, .detail = errorWords(errno)};
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode) || status.st_size > maxFileSize) {
        const char* what = S_ISDIR(status.st_mode)    ? "it is a folder"
                           : !S_ISREG(status.st_mode) ? "it is not a plain file"
                                                      : "it is larger than 4 GiB";
        why = {.fault = fileFault::unreadable, .detail = what};
        return std::nullopt;
    }
    fileBytes bytes(status.st_size);
    const auto readRest = [&](std::size_t done) {
        return read(descriptor, &bytes[done], bytes.size() - done);
    };
    if (!transferAll(bytes.size(), readRest)) {
        // A read of 0 bytes sets no error number, so the 0 stored by `transferAll` tells an early
        // end from a system error.
        why = {.fault = fileFault::unreadable, .detail = errno != 0 ? errorWords(errno) : "it ended early"};
        return std::nullopt;
    }
    return bytes;
}

/// Saving over a symbolic link replaces the file it leads to, not the link.
std::string followLinks(const std::string& path) {
    // `canonical` fails for a path that does not exist yet, and a new file then keeps the path as
    // given.
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(path, error);
    return error ? path : resolved.string();
}

/// Creates a file of an unused name in the folder of `target`. Gives its descriptor, or -1.
int createBeside(const std::string& target, std::string& name) {
    // The same folder keeps both names on one file system, which `rename` needs. For a bare name
    // such as "a.txt" the parent is empty, and the candidate lands in the current directory.
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    // Counted through the run, so that many unfinished files need not each try the names of the others.
    static std::atomic<unsigned> serial = 0;
    while (true) {
        const std::string candidate = folder / fmt::format(".vandrel-{}-{}.tmp", getpid(), serial++);
        const int descriptor = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            name = candidate;
        }
        // O_EXCL turns a taken name into EEXIST, the one error worth another number. On other
        // errors `name` stays empty, so the destructor has nothing to remove.
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
}

} // namespace

std::optional<fileBytes> loadFile(const std::string& path, fileReasonDef* why) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        const bool isMissing = errno == ENOENT || errno == ENOTDIR;
        setReason(why, isMissing
                           ? fileReasonDef{.fault = fileFault::missing}
                           : fileReasonDef{.fault = fileFault::unreadable, .detail = errorWords(errno)});
        return std::nullopt;
    }
    fileReasonDef reason;
    std::optional<fileBytes> bytes = readRegularFile(descriptor, reason);
    close(descriptor);
    if (!bytes) {
        setReason(why, std::move(reason));
    }
    return bytes;
}

outputFile::outputFile(const std::string& path) : target(followLinks(path)) {
    struct stat old {};
    const bool replaces = stat(target.c_str(), &old) == 0;
    if (target.empty()) {
        failWith({.fault = fileFault::missing});
    } else if (replaces && S_ISDIR(old.st_mode)) {
        failWith({.fault = fileFault::notWritable, .detail = "it is a folder"});
    } else if (replaces && !S_ISREG(old.st_mode)) {
        // Replacing by rename asks for rights on the folder, not on the old file, so a read-only
        // target has to be refused here.
        failWith({.fault = fileFault::notWritable, .detail = "it is not a plain file"});
    } else if (replaces && access(target.c_str(), W_OK) != 0) {
        failWith(errno == EROFS
                     ? fileReasonDef{.fault = fileFault::readOnlyDisk}
                     : fileReasonDef{.fault = fileFault::notWritable, .detail = "it is read-only"});
    } else if (descriptor = createBeside(target, temporary); descriptor < 0) {
        failWith(writeFault(errno, target));
    } else if (replaces) {
        // The temporary file starts with default permissions; a target of mode 0600 could
        // otherwise come back readable by others.
        fchmod(descriptor, old.st_mode & ACCESSPERMS);
    }
}

outputFile::~outputFile() {
    if (descriptor >= 0) {
        close(descriptor);
    }
    // `temporary` is still set unless `commit` succeeded, so an abandoned or failed write has its
    // file removed.
    if (!temporary.empty()) {
        unlink(temporary.c_str());
    }
}

void outputFile::write(byteSpan data) {
    // Earlier small pieces must go out first to keep the order. Below the limit, up to 65535 bytes
    // waiting and 65535 new ones make at most 131070 before the flush.
    if (data.size() >= pendingLimit) {
        flush();
        writeThrough(data);
    } else {
        pending.append(asText(data));
        flushWhenFull();
    }
}

// All writes must come before this. A second call, such as the one inside `commit`, finds the
// descriptor at -1 and just repeats the result.
bool outputFile::finish() {
    if (descriptor >= 0) {
        flush();
        // Syncing before the rename keeps the target's name from pointing at data that a crash
        // could still lose.
        if (!failed && fsync(descriptor) != 0) {
            failWith(writeFault(errno, target));
        }
        if (close(std::exchange(descriptor, -1)) != 0 && !failed) {
            failWith(writeFault(errno, target));
        }
    }
    return !failed;
}

bool outputFile::commit() {
    if (finish() && rename(temporary.c_str(), target.c_str()) != 0) {
        failWith(writeFault(errno, target));
    }
    if (!failed) {
        temporary.clear();
    }
    return !failed;
}

void outputFile::failWith(fileReasonDef reason) {
    if (!failed) {
        why = std::move(reason);
    }
    failed = true;
}

void outputFile::flushWhenFull() {
    if (pending.size() >= pendingLimit) {
        flush();
    }
}

void outputFile::flush() {
    writeThrough(asBytes({pending.data(), pending.size()}));
    pending.clear();
}

void outputFile::writeThrough(byteSpan data) {
    const auto writeRest = [&](std::size_t done) {
        return ::write(descriptor, &data[done], data.size() - done);
    };
    if (!failed && !transferAll(data.size(), writeRest)) {
        failWith(writeFault(errno, target));
    }
    written += data.size();
    // With pieces of 5 MiB, the second brings the gap to 10 MiB, and one request covers all of it.
    if (written - syncStarted >= syncStep) {
        startSync();
    }
}

void outputFile::overwrite(std::size_t position, byteSpan data) {
    // Pending bytes may include the ones to replace, so they go out first. `pwrite` leaves the
    // file offset alone, and later writes still append.
    flush();
    const auto writeRest = [&](std::size_t done) {
        return pwrite(descriptor, &data[done], data.size() - done, static_cast<off_t>(position + done));
    };
    if (!failed && !transferAll(data.size(), writeRest)) {
        failWith(writeFault(errno, target));
    }
}

/// Only a request: the sync in `finish` still waits for every byte and reports any failure.
void outputFile::startSync() {
#ifdef SYNC_FILE_RANGE_WRITE
    if (!failed) {
        sync_file_range(descriptor, static_cast<off_t>(syncStarted),
                        static_cast<off_t>(written - syncStarted), SYNC_FILE_RANGE_WRITE);
    }
#endif
    syncStarted = written;
}

bool commitFile(outputFile& out, fileReasonDef* why) {
    if (!out.commit()) {
        setReason(why, out.reason());
        return false;
    }
    return true;
}

bool saveFileAsWritten(const std::string& path, const std::function<void(byteWriter&)>& write,
                       fileReasonDef* why) {
    outputFile file(path);
    byteWriter out([&](byteSpan bytes) { file.write(bytes); });
    write(out);
    // The patches below land on bytes already in the file, so what `out` still holds has to reach
    // it first.
    out.handOnRest();
    if (!out.ok()) {
        setReason(why, {.fault = fileFault::tooLarge});
        return false;
    }
    for (const latePatchDef& patch : out.latePatches()) {
        byteWriter number;
        number.u32(patch.value);
        file.overwrite(patch.position, number.written());
    }
    return commitFile(file, why);
}

bool saveFile(const std::string& path, const byteWriter& data, fileReasonDef* why) {
    // Checked before an `outputFile` exists, so that data too large creates no temporary file.
    if (!data.ok()) {
        setReason(why, {.fault = fileFault::tooLarge});
        return false;
    }
    outputFile file(path);
    file.write(data.written());
    return commitFile(file, why);
}

} // namespace vandrel
