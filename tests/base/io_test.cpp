/*
 * Checks how files are written, read back, and explained to the user when either fails. The chunk
 * tests work on bytes in memory: a tag of eight characters, a big-endian size of four bytes, then
 * the payload. The file tests run in a scratchDir, which makes its folder the current one, so that
 * relative paths stay inside it. A save may replace the old content only when it succeeds; after a
 * failure the old file must remain, with no temporary file beside it. Full and read-only disks are
 * staged with /dev/full and with a mount in a child process.
 */
#include "base/draw/polygon.h"
#include "base/image/color_ramp.h"
#include "base/image/raster_chunk.h"
#include "base/io/file_names.h"
#include "base/io/operation_log.h"
#include "support/base/damage.h"
#include "support/base/pictures.h"
#include "support/base/scratch_dir.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vandrel {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

template <class Write, class T>
std::string chunkBytes(Write write, const T& value) {
    byteWriter out;
    write(out, value);
    // Copied into a string of its own, because the writer and its bytes are gone once this
    // returns.
    return std::string(asText(out.written()));
}

/// Checks that `value` is stored as `bytes` and comes back, that no beginning of the payload passes as whole,
/// and that a damaged one does no harm.
template <class T, class Write, class Read>
void expectChunk(const T& value, Write write, Read read, const std::string& bytes) {
    EXPECT_EQ(chunkBytes(write, value), bytes);
    const auto readFrom = [&](const std::string& payload) {
        byteReader in(asBytes(payload));
        return read(in);
    };
    // The read functions start at the payload, since the tag and size are consumed by whoever
    // walks the chunks. The header takes 8 + 4 = 12 bytes.
    const std::string payload = bytes.substr(chunkHeaderSize);
    const auto back = readFrom(payload);
    EXPECT_TRUE(back && *back == value);
    forEachCut(payload, [&](const std::string& cut) { EXPECT_FALSE(readFrom(cut)) << cut.size(); });
    // The results are not compared: a flipped payload can still be a valid value, just another
    // one. What counts is that reading it comes to an end without a crash.
    forEachFlip(payload, readFrom);
}

TEST(Chunks, HaveExactBytesAndRefuseDamage) {
    // The size counts the closing zero, so two letters give 3.
    EXPECT_EQ(chunkBytes(writeStringChunk, "ab"), "string  \0\0\0\3ab\0"s);
    expectChunk(0x01020304U, writeDwordChunk, readDwordChunk, "dword   \0\0\0\4\1\2\3\4"s);
    // Size 0x10 is two sides of 4 bytes and two pixels of 4. The first pixel's top byte, 0x80, has
    // to come through as well.
    expectChunk(rasterDef{2, 1, {0x80010203, 0x00FFFFFF}}, writeRasterChunk, readRasterChunk,
                "raster  \0\0\0\x10\0\0\0\2\0\0\0\1\x80\1\2\3\0\xFF\xFF\xFF"s);
    // A default ramp is not empty. It has two keys, black at 0 and white at 255, hence 4 + 2 * 8 =
    // 20 bytes, or 0x14.
    expectChunk(paletteObjDef{}, writePaletteObjChunk, readPaletteObjChunk,
                "palobj  \0\0\0\x14\0\0\0\2\0\0\0\0\0\0\0\0\0\xFF\xFF\xFF\0\0\0\xFF"s);
    // Coordinates are signed, so -2 is stored as 0xFFFFFFFE.
    expectChunk(polygonDef{{{1, -2}}}, writePolygonChunk, readPolygonChunk,
                "intpoly \0\0\0\x0C\0\0\0\1\0\0\0\1\xFF\xFF\xFF\xFE"s);
}

TEST(Chunks, RefuseCountsThatMakeNoSense) {
    // Both sides are -1, whose product is 1, and the four bytes of one pixel do follow. A check of
    // the pixel count alone would let this pass, so the sign of the sides has to be looked at.
    const std::string negativeSides = "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\0\0\0\0"s;
    byteReader raster(asBytes(negativeSides));
    EXPECT_FALSE(readRasterChunk(raster));
    // The single key is there in full, so it is the count that is refused and not a lack of bytes.
    const std::string oneKey = "\0\0\0\1\0\0\0\0\0\0\0\0"s;
    byteReader ramp(asBytes(oneKey));
    EXPECT_FALSE(readPaletteObjChunk(ramp));
}

/// The string chunks among `bytes`, joined. None when the walk fails.
std::optional<std::string> joinedStrings(const std::string& bytes) {
    byteReader in(asBytes(bytes));
    std::string joined;
    const bool whole = walkChunks(in, [&](chunkDef& chunk) {
        // The payload of another tag is left unread here, so the walk itself has to step over it
        // to reach the next chunk.
        joined += chunk.is(stringTag) ? readStringChunk(chunk.payload) : "";
        return true;
    });
    // Strings gathered before the walk failed are dropped, so a caller cannot take a part for the
    // whole.
    return whole ? std::optional(joined) : std::nullopt;
}

TEST(Chunks, AWalkSkipsUnknownTagsAndTrustsNoSize) {
    // The last string has no closing zero and is still read as "b". The first has one, which must
    // not end up in the joined text.
    EXPECT_EQ(joinedStrings("string  \0\0\0\2a\0unknown \0\0\0\3xyzstring  \0\0\0\1b"s), "ab");
    EXPECT_EQ(joinedStrings(""), "");
    // In turn: a size one byte past the end, the largest size, a size that gives 0 when the 12
    // bytes of the header are added in 32 bits (a walk that wrapped would stay on the same chunk
    // for ever), and a header cut after 11 bytes.
    for (const std::string& bytes : {"string  \0\0\0\3ab"s, "string  \xFF\xFF\xFF\xFFx"s,
                                     "unknown \xFF\xFF\xFF\xF4"s, "string  \0\0\0"s}) {
        EXPECT_EQ(joinedStrings(bytes), std::nullopt);
    }
}

TEST(Files, AChunkFileLoadsOnlyUnderItsOwnTag) {
    const scratchDir folder;
    ASSERT_TRUE(saveChunkFile("value", writeDwordChunk, 7));
    EXPECT_EQ(loadChunkFile("value", dwordTag, readDwordChunk), 7);
    EXPECT_FALSE(loadChunkFile("value", wordTag, readWordChunk));
    EXPECT_FALSE(loadChunkFile("absent", dwordTag, readDwordChunk));
    // Linux lets a folder be opened for reading, so a successful open alone does not show that
    // there is a file to load.
    EXPECT_FALSE(loadFile("."));
}

TEST(Files, AFailedOrAbandonedSaveLeavesOnlyTheOldFile) {
    const scratchDir folder;
    putFile("kept", "old");
    // This temporary is destroyed at the end of the line without a commit, which must discard what
    // was written.
    outputFile("kept").write("abandoned");
    {
        // 200 letters do not fit under a limit of 100 bytes, so the write fails part way. The
        // limit sits in a block of its own so that it does not reach the steps below.
        const fileSizeLimit fullDisk(100);
        EXPECT_FALSE(saveChunkFile("kept", writeStringChunk, std::string(200, 'x')));
    }
    EXPECT_FALSE(outputFile("absent/file").commit());
    EXPECT_FALSE(outputFile(".").commit());
    EXPECT_EQ(fileContents("kept"), "old");
    // One entry means that none of the failed saves left a temporary file in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1);
}

TEST(Files, ASaveKeepsLinksPermissionsAndTheOrderOfWrites) {
    const scratchDir folder;
    constexpr fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    putFile("real", "old");
    fs::permissions("real", ownerOnly);
    // Saving through the link has to change the file it leads to. If the link itself were
    // replaced, "real" would still hold "old".
    fs::create_symlink("real", "link");
    // A short, a long and a short write follow one another, so that a long one which bypasses a
    // buffer would show up ahead of the text still waiting in it.
    const std::string large(100'000, 'x');
    outputFile file("link");
    file.print("{:g}", 0.5);
    file.write(large);
    file.write("end");
    ASSERT_TRUE(file.commit());
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both long texts when they differ.
    EXPECT_TRUE(fileContents("real") == "0.5" + large + "end");
    EXPECT_EQ(fs::status("real").permissions(), ownerOnly);
}

/// Chunks in chunks, of sizes on both sides of what a writer that hands its bytes on holds.
void writeNestedChunks(byteWriter& out) {
    constexpr std::size_t sizes[] = {0, 1, 4095, 4096, 4097, 70'000, 262'143, 262'144, 262'145, 600'000};
    // The size of a chunk stands before its payload but is known only once the payload has been
    // written. The outer chunk holds about 1.4 MB, so a writer that has already passed its first
    // bytes on must still get the right size into them.
    writeChunk(out, stringTag, [&] {
        for (const std::size_t size : sizes) {
            writeChunk(out, byteTag, [&] {
                // An inner chunk takes 12 + 4 = 16 bytes and the text below fills up the rest, so
                // that the payload is exactly `size` bytes long. For 4097 that is 256 chunks and
                // one letter.
                for (std::uint32_t inner = 0; inner < size / 16; ++inner) {
                    writeChunk(out, dwordTag, [&] { out.u32(inner); });
                }
                out.text(std::string(size % 16, 'x'));
            });
        }
    });
}

TEST(Files, ASaveAsWrittenHasThePlainWritersBytes) {
    const scratchDir folder;
    byteWriter plain;
    writeNestedChunks(plain);
    ASSERT_TRUE(saveFileAsWritten("nested", writeNestedChunks));
    EXPECT_TRUE(fileContents("nested") == asText(plain.written()));
}

TEST(Files, ASaveAsWrittenOfDataThatDoesNotFitLeavesOnlyTheOldFile) {
    const scratchDir folder;
    putFile("kept", "old");
    fileReasonDef why;
    EXPECT_FALSE(saveFileAsWritten(
        "kept",
        [](byteWriter& out) {
            // The failure comes after more than a megabyte, when part of the data may already have
            // been handed on. Even then the old file must not be touched.
            writeNestedChunks(out);
            out.fail();
        },
        &why));
    EXPECT_EQ(reasonWords(why), "This format cannot hold the data.");
    EXPECT_EQ(fileContents("kept"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1);
}

/// The words that a failed load of `path` as a chunk file of a number gives.
std::string loadReason(const std::string& path) {
    fileReasonDef why;
    EXPECT_FALSE(loadChunkFile(path, dwordTag, readDwordChunk, &why)) << path;
    return reasonWords(why);
}

TEST(FileReasons, ALoadSaysWhyItFailed) {
    const scratchDir folder;
    putFile("letter", "Dear reader,\nthank you.");
    // The header promises 12 + 4 = 16 bytes and the file ends after 14, so the message can name
    // both numbers.
    putFile("short", "dword   \0\0\0\4\1\2"s);
    // Nothing is cut off here: the one byte promised is present. A number needs four, so the fault
    // is placed at byte 12, where the payload starts, and no expected length is given.
    putFile("wrong", "dword   \0\0\0\1\1"s);
    putFile("header", "dword   \0\0"s);
    putFile("empty", "");
    const std::pair<std::string, std::string> cases[] = {
        {"absent", "The file does not exist."},
        {"absent/file", "The file does not exist."},
        {".", "The file cannot be read: it is a folder."},
        {"/dev/null", "The file cannot be read: it is not a plain file."},
        {"letter", "It is not a file of this kind: it looks like a text file."},
        {"empty", "It is not a file of this kind: it looks like an empty file."},
        {"short", "It is damaged or cut short at byte 14 of the 16 that it should hold."},
        {"wrong", "It is damaged or cut short at byte 12."},
        // Cut in the header: nothing yet tells how long the file should be.
        {"header", "It is damaged or cut short at byte 10."},
    };
    for (const auto& [path, words] : cases) {
        EXPECT_EQ(loadReason(path), words) << path;
    }
}

TEST(FileReasons, FilesAreKnownByTheirFirstBytes) {
    // VRML and DXF files are text too, so their own descriptions have to win over "a text file".
    // Bytes that match nothing give empty words, as in the last case.
    const std::pair<std::string, std::string> cases[] = {
        {"#VRML V2.0 utf8\nShape {}", "VRML 2.0"},
        {"#VRML V1.0 ascii\n", "VRML 1.0"},
        {"FORM\0\0\0\4LWO2"s, "LightWave LWO2"},
        {"FORM\0\0\0\4LWOB"s, "LightWave LWOB"},
        {"MM\x10\0\0\0\2\0"s, "a 3D Studio file"},
        {"IDP2\x08\0\0\0"s, "a Quake 2 model"},
        {"\0\1\0\0\0\x0B\0\x80"s, "a TrueType font"},
        {"\xFF\xD8\xFF\xE0\0\x10JFIF"s, "a JPEG image"},
        {"  0\nSECTION\n  2\nENTITIES\n", "a DXF drawing"},
        {"v 0 0 0\nv 1 0 0\nl 1 2\n", "a text file"},
        {"edit3d  \0\0\0\x58"s, "a 3D document (.3de)"},
        {"poly2d  \0\0\0\4\0\0\0\0"s, "a 2D profile (.p2d)"},
        {"\0\1\2\3\4"s, ""},
    };
    for (const auto& [bytes, look] : cases) {
        EXPECT_EQ(fileLook(asBytes(bytes)), look) << bytes;
    }
}

/// Points the descriptor of the file being written at /dev/full, whose every write fails as on a full disk.
void fillTheDisk() {
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    // Each entry here is a link named after a descriptor's number that leads to the open file.
    // This finds the temporary file although outputFile does not give its descriptor away.
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        // An entry may already be gone when it is read, such as the one used for this listing. The
        // error is then ignored, and the empty path does not end in ".tmp".
        std::error_code error;
        if (fs::read_symlink(entry, error).filename().string().ends_with(".tmp")) {
            // After dup2 the same number stands for /dev/full, so the outputFile goes on writing
            // without noticing the change.
            ASSERT_GE(dup2(full, std::stoi(entry.path().filename())), 0);
        }
    }
    // Only the extra descriptor is closed; the number that dup2 replaced keeps /dev/full open.
    close(full);
}

TEST(FileReasons, ASaveSaysWhyItFailed) {
    const scratchDir folder;
    putFile("kept", "old");
    const auto saveReason = [](const std::string& path) {
        outputFile file(path);
        file.write("new");
        EXPECT_FALSE(file.commit()) << path;
        return reasonWords(file.reason());
    };
    fs::create_directory("locked");
    fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
    // The superuser writes in any folder whatever its permissions, so that case cannot fail for it.
    const bool permissionsHold = geteuid() != 0;
    // In "kept/file" the parent is a plain file, which counts as no folder. The parent of
    // "/proc/vandrel-test" does exist, so the same system error must not be reported as a missing
    // folder there.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"absent/file", "The folder does not exist.", true},
        {"kept/file", "The folder does not exist.", true},
        {"/proc/vandrel-test", "Writing failed: no such file or directory.", true},
        {"locked/file", "Writing in the folder is not allowed.", permissionsHold},
        // Refused to the superuser too.
        {"/sys/vandrel-test", "Writing in the folder is not allowed.", true},
        {".", "The file cannot be written over: it is a folder.", true},
        {"/dev/null", "The file cannot be written over: it is not a plain file.", true},
    };
    for (const auto& [path, words, applies] : cases) {
        if (applies) {
            EXPECT_EQ(saveReason(path), words) << path;
        }
    }
    fs::permissions("locked", fs::perms::owner_all);

    outputFile file("kept");
    // Must come after the outputFile is made, because before that there is no temporary file to
    // redirect.
    fillTheDisk();
    file.write(std::string(100'000, 'x'));
    // The write above reports nothing itself, so a failure in it has to be remembered until
    // commit.
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(reasonWords(file.reason()), "The disk is full.");
    EXPECT_EQ(fileContents("kept"), "old");

    fileReasonDef why;
    byteWriter unfit;
    // A writer marked as failed must be refused even though it holds no bytes, and before "kept"
    // is replaced.
    unfit.fail();
    EXPECT_FALSE(saveFile("kept", unfit, &why));
    EXPECT_EQ(reasonWords(why), "This format cannot hold the data.");
}

bool writeAll(int descriptor, std::string_view text) {
    // One call with no retry, so a partial write counts as a failure. The id maps below depend on
    // this, as the kernel takes such a map only in a single write.
    return write(descriptor, text.data(), text.size()) == std::ssize(text);
}

/// Writes `text` into the file `path`, which is made where it is new.
bool writeTo(const std::string& path, std::string_view text) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written = descriptor >= 0 && writeAll(descriptor, text);
    // `written` is tested last so that a descriptor that was opened is closed even when the write
    // failed.
    return descriptor >= 0 && close(descriptor) == 0 && written;
}

/// Gives `folder` to the calling process alone, as a new empty disk. The superuser mounts it directly; anyone
/// else becomes the superuser of a user namespace of their own first, where the system lends one.
bool mountOwnDisk(const std::string& folder) {
    if (unshare(CLONE_NEWNS) != 0) {
        // The ids are read before unshare, because inside a new user namespace they are unmapped
        // and no longer tell who the caller was. For user 1000 the line is "0 1000 1": id 0 inside
        // stands for 1000 outside, for a range of one.
        const std::string user = fmt::format("0 {} 1", geteuid());
        const std::string group = fmt::format("0 {} 1", getegid());
        // The order matters: the kernel lets an unprivileged process write gid_map only after
        // setgroups has been denied.
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeTo("/proc/self/setgroups", "deny") ||
            !writeTo("/proc/self/uid_map", user) || !writeTo("/proc/self/gid_map", group)) {
            return false;
        }
    }
    // Private, so that nothing mounted here reaches the rest of the system.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") == 0;
}

/// The words of `save`, run in a child process on a disk of its own at `folder` that holds "kept" ("old") and
/// is then mounted read-only, and what "kept" holds afterwards. None where the system lends no such disk.
std::optional<std::pair<std::string, std::string>> onReadOnlyDisk(const std::string& folder,
                                                                  const std::function<std::string()>& save) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    // Forked so that the new namespaces and mounts belong to the child alone, and the tests that
    // follow still run on the ordinary disk.
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const std::string kept = folder + "/kept";
        // "kept" has to be written between the two mounts: earlier it would be hidden under the
        // new disk, and later the disk no longer takes it.
        if (!mountOwnDisk(folder) || !writeTo(kept, "old") ||
            mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            // _exit runs no destructors or exit handlers, so the child neither removes the scratch
            // folder that the parent still uses nor goes on with the test run.
            _exit(1);
        }
        // The words go first and end at the first newline, which is where the parent splits the
        // report.
        const std::string report = save() + '\n' + fileContents(kept);
        _exit(writeAll(pipeEnds[1], report) ? 0 : 1);
    }
    // The parent's copy of the write end must be closed first; while it is open, the read below
    // would never reach the end of the pipe.
    close(pipeEnds[1]);
    std::string report;
    char buffer[256];
    // Read to the end before waiting for the child, which could otherwise block on a full pipe
    // while the parent waits for it.
    for (ssize_t count = 0; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, count);
    }
    close(pipeEnds[0]);
    int status = 0;
    // The test for a failed fork stands first, since waitpid with -1 would wait for any child at
    // all.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    const std::size_t end = report.find('\n');
    return std::pair(report.substr(0, end), report.substr(end + 1));
}

TEST(FileReasons, AFileOnAReadOnlyDiskIsNotReplaced) {
    const scratchDir folder;
    fs::create_directory("disk");
    const auto words = onReadOnlyDisk(folder.path("disk"), [] {
        outputFile file("disk/kept");
        file.write("new");
        return file.commit() ? "saved" : reasonWords(file.reason());
    });
    if (!words) {
        GTEST_SKIP() << "the system lends no disk of its own to mount read-only";
    }
    // Not "the file cannot be written over": changing its permissions would not help.
    EXPECT_EQ(words->first, "The disk is read-only.");
    EXPECT_EQ(words->second, "old");
}

TEST(FileReasons, ASystemRefusalOfAWriteIsToldApartFromOthers) {
    const scratchDir folder;
    // A used-up quota is reported like a full disk, and EPERM like a folder that may not be
    // written in. Errors without words of their own fall back on the system's text.
    const std::pair<int, std::string> cases[] = {
        {EROFS, "The disk is read-only."},
        {EDQUOT, "The disk is full."},
        {EPERM, "Writing in the folder is not allowed."},
        {ENOENT, "Writing failed: no such file or directory."},
        {EIO, "Writing failed: input/output error."},
    };
    for (const auto& [error, words] : cases) {
        EXPECT_EQ(reasonWords(writeFault(error, folder.path("file"))), words) << error;
    }
}

TEST(FileNames, TheSuffixLiesInTheLastComponent) {
    // Each name is joined from its two parts and must split at the same place. A dot in a folder's
    // name starts no suffix, a name that begins with its only dot is all suffix, and 2000 letters
    // must not be cut short.
    const std::array<std::string, 2> cases[] = {
        {"a.b", ".c"}, {"dir.d/file", ""}, {"", ".hidden"}, {std::string(2000, 'x'), ".3de"}};
    for (const auto& [stem, suffix] : cases) {
        EXPECT_EQ(fileWithoutSuffix(stem + suffix), stem);
        EXPECT_EQ(fileSuffix(stem + suffix), suffix);
    }
}

TEST(FileNames, AModelsNameForAFileIsFoundHereThenBesideItThenWithSlashesThenInAnyCase) {
    const scratchDir folder;
    fs::create_directories("model/Maps");
    fs::create_directories("odd");
    // Both "bark.tga" and "stone" lie here and beside the model, the latter in different case, and
    // "odd\\name.tga" is one file name with a backslash in it. The order of the results thus shows
    // which rule came first.
    for (const char* path : {"model/Maps/Wood.tga", "model/stone.TGA", "stone.tga", "here.tga", "bark.tga",
                             "model/bark.tga", "model/leaf.tga", "odd\\name.tga", "odd/name.tga"}) {
        putFile(path, "x");
    }
    const std::string absolute = folder.path("here.tga");
    // For "stone.TGA", the exact name beside the model goes ahead of the other spelling here.
    // "Maps" shows that folders are found too, and an absolute path is not looked for beside the
    // model.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        // Where a name as it stands was looked for before, here and then beside the model, comes first.
        {"bark.tga", {"bark.tga", "model/bark.tga"}},
        {"leaf.tga", {"model/leaf.tga"}},
        {"stone.TGA", {"model/stone.TGA", "stone.tga"}},
        {"odd\\name.tga", {"odd\\name.tga", "odd/name.tga"}},
        {".\\bark.tga", {"./bark.tga", "model/./bark.tga"}},
        {"MAPS\\WOOD.TGA", {"model/Maps/Wood.tga"}},
        {"MAPS/WOOD.TGA", {"model/Maps/Wood.tga"}},
        {"HERE.tga", {"here.tga"}},
        {absolute, {absolute}},
        {"absent.tga", {}},
        {"Maps", {"model/Maps"}},
        {"", {}},
    };
    for (const auto& [name, found] : cases) {
        EXPECT_EQ(filesNamedBy(name, "model/m.3ds"), found) << name;
    }
}

TEST(OperationLog, WritesWholeLinesAtOnceBetweenItsBanners) {
    const scratchDir folder;
    const struct {
        float x, y, z;
    } position = {0, 0.5, 150};
    // Longer than a small fixed buffer would hold, and with a "%s" that must be written as it
    // stands.
    const std::string longPath = "%s" + std::string(1000, 'p');
    // Nothing is open yet, so this line is dropped: the last check wants the start banner at the
    // very beginning of the file.
    addModelerLogFile("before");
    initModelerLogFile();
    // Without arguments the text is not taken as a format, so the braces stay.
    addModelerLogFile("100% {}");
    addModelerLogFile("load file : {}", longPath);
    addVectorModelerLogFile("move to :", position);
    const std::string lines = "\n\n100% {}\nload file : " + longPath + "\nmove to : (0, 0.5, 150)\n";
    // Read while the log is still open, so the lines must have reached the file by the time the
    // calls return.
    EXPECT_THAT(fileContents("vandrel.log"), testing::EndsWith(lines));
    closeModelerLogFile();
    addModelerLogFile("after");
    EXPECT_THAT(fileContents("vandrel.log"),
                testing::MatchesRegex("###Vandrel start at: .{24}\n\n.*\n###Vandrel end at: .{24}\n\n"));
}

TEST(OperationLog, DoesNothingWhereItCannotBeCreated) {
    const scratchDir folder;
    // A folder that bears the log's name keeps the file from being created. The three calls must
    // then do nothing, and leave nothing inside it.
    std::filesystem::create_directory("vandrel.log");
    initModelerLogFile();
    addModelerLogFile("lost");
    closeModelerLogFile();
    EXPECT_TRUE(std::filesystem::is_empty("vandrel.log"));
}

} // namespace
} // namespace vandrel
