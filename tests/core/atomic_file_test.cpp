// Writing a file replaces what the path names, and nothing else about it: a link stays a link,
// a file keeps its mode and owner, a device or a FIFO is written, never replaced.

#include "support/FileFixtures.h"

#include "model/AtomicFile.h"
#include "model/Errors.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <future>
#include <string>

using namespace orvex;
using namespace orvex::test;

namespace {

// Uses lstat, so for a symbolic link it reports the link itself rather than the file it names,
// which the link tests rely on. A failed call is recorded by EXPECT_EQ, and the zero-filled stat
// is still returned so the test goes on.
struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

mode_t ModeOf(const std::string& path) {
    // Keeps the permission bits and the set-user-ID, set-group-ID and sticky bits, and drops the
    // file-type bits, so the result compares directly with a chmod argument such as 0750.
    return StatOf(path).st_mode & 07777;
}

// Gives the message of a FileError, or an empty string when the write returns normally. Any other
// exception passes through and fails the test, so an empty result can only mean success.
std::string ErrorOf(const std::function<void()>& write) {
    try {
        write();
    } catch (const FileError& e) {
        return e.what();
    }
    return "";
}

TEST(WriteFileAtomicallyTest, KeepsTheModeOfTheFileItReplaces) {
    TempDir dir;
    struct Case {
        const char* name;
        mode_t mode;
    };
    // None of these modes is 0644, the mode a fresh file gets under mask 022 below, so a write
    // that recreated the file instead of keeping its mode shows up here.
    const Case cases[] = {{"private", 0600}, {"shared", 0664}, {"script", 0750}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(c.name);
        WriteFile(path, "old contents");
        // The mode is set after the first write, so each case starts from exactly its own mode
        // whatever the process mask is.
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        WriteFileAtomically(path, "new");
        EXPECT_EQ(ReadFile(path), "new");
        EXPECT_EQ(ModeOf(path), c.mode);
    }

    // A new file gets the mode the user's mask allows.
    const mode_t mask = ::umask(022);
    // The mask is fixed to 022 so the result does not depend on the environment. The expected 0644
    // is 0666 with the group and other write bits that 022 removes.
    WriteFileAtomically(dir.File("new"), "x");
    ::umask(mask);
    EXPECT_EQ(ModeOf(dir.File("new")), mode_t{0644});
}

// Only root may write a file nobody may write, as with a shell's redirection; either way the
// file keeps its mode.
TEST(WriteFileAtomicallyTest, AReadOnlyFileIsWrittenOnlyByRoot) {
    TempDir dir;
    const std::string path = dir.File("read-only");
    WriteFile(path, "kept");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const std::string error = ErrorOf([&] { WriteFileAtomically(path, "new"); });
    // Root passes permission checks, so the write that a user is refused succeeds for root.
    if (::geteuid() == 0) {
        EXPECT_EQ(error, "");
        EXPECT_EQ(ReadFile(path), "new");
    } else {
        EXPECT_EQ(error, "cannot write " + path + ": Permission denied");
        EXPECT_EQ(ReadFile(path), "kept");
    }
    EXPECT_EQ(ModeOf(path), mode_t{0444});
    // Exactly one entry means that neither the refused write nor the allowed one left a temporary
    // file next to the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
        << "a temporary file is left";
}

TEST(WriteFileAtomicallyTest, KeepsTheOwnerOfTheFileItReplaces) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    TempDir dir;
    const std::string path = dir.File("theirs");
    WriteFile(path, "old");
    // chown needs root, hence the skip above. The write must then leave both the user ID and the
    // group ID as set here.
    ASSERT_EQ(::chown(path.c_str(), 4321, 8765), 0);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(StatOf(path).st_uid, uid_t{4321});
    EXPECT_EQ(StatOf(path).st_gid, gid_t{8765});
}

// The link stays and the file it names gets the bytes, wherever the link points from.
TEST(WriteFileAtomicallyTest, WritesThroughSymbolicLinks) {
    TempDir dir;
    WriteFile(dir.File("data/lib.opr"), "old");
    // The mode is set once and checked after every case, so none of the writes through the links
    // may change the target's mode.
    ASSERT_EQ(::chmod(dir.File("data/lib.opr").c_str(), 0640), 0);
    struct Case {
        const char* link;
        std::string target;  // as the link holds it
        const char* written; // the file that must receive the bytes
    };
    // Order matters here. "chain" points at the "relative" link made in an earlier pass,
    // "links/up" is resolved from the links folder so "../" reaches data, and "dangling" names a
    // file that does not exist yet and must be created.
    const Case cases[] = {
        {"absolute", dir.File("data/lib.opr"), "data/lib.opr"}, {"relative", "data/lib.opr", "data/lib.opr"},
        {"links/up", "../data/lib.opr", "data/lib.opr"},        {"chain", "relative", "data/lib.opr"},
        {"dangling", "data/made.opr", "data/made.opr"},
    };
    // The links folder must exist before symlink can create "links/up" in it.
    std::filesystem::create_directories(dir.File("links"));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        ASSERT_EQ(::symlink(c.target.c_str(), dir.File(c.link).c_str()), 0);
        // Four cases write the same file, so each gets distinct bytes ("bytes 1", "bytes 2", ...)
        // and no case can pass on an earlier case's contents.
        const std::string bytes = "bytes " + std::to_string(++n);
        WriteFileAtomically(dir.File(c.link), bytes);
        EXPECT_TRUE(S_ISLNK(StatOf(dir.File(c.link)).st_mode));
        // Compares the text stored in the link, so a link rewritten to an absolute or resolved
        // target fails even though it names the same file.
        EXPECT_EQ(std::filesystem::read_symlink(dir.File(c.link)).string(), c.target);
        EXPECT_EQ(ReadFile(dir.File(c.written)), bytes);
    }
    EXPECT_EQ(ModeOf(dir.File("data/lib.opr")), mode_t{0640});

    // A link that names itself cannot be resolved, and the write must report the system's loop
    // error.
    ASSERT_EQ(::symlink("loop", dir.File("loop").c_str()), 0);
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(dir.File("loop"), "x"); }),
              "cannot write " + dir.File("loop") + ": Too many levels of symbolic links");
}

// What WhyNotWritable says beforehand is what the write then finds.
TEST(WriteFileAtomicallyTest, WhyNotWritableForeseesTheWrite) {
    TempDir dir;
    WriteFile(dir.File("existing.tsv"), "old");
    ASSERT_EQ(::symlink("folder/made.tsv", dir.File("into-folder").c_str()), 0);
    ASSERT_EQ(::symlink("gone/made.tsv", dir.File("into-nothing").c_str()), 0);
    ASSERT_EQ(::symlink("loop", dir.File("loop").c_str()), 0);
    std::filesystem::create_directories(dir.File("folder"));
    struct Case {
        std::string path;
        std::string why; // empty: writable
    };
    // "into-nothing" is reported by the folder the link leads to, not by the link's own folder.
    // "into-folder" is writable because only the file is absent, not its folder.
    const Case cases[] = {
        {dir.File("new.tsv"), ""},
        {dir.File("existing.tsv"), ""},
        {dir.File("into-folder"), ""},
        {"/dev/null", ""},
        {dir.File("folder"), "it is a folder"},
        {dir.File("missing/new.tsv"), "no folder " + dir.File("missing")},
        {dir.File("into-nothing"), "no folder " + dir.File("gone")},
        {dir.File("loop"), "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(WhyNotWritable(c.path).value_or(""), c.why);
        // Only whether the write fails is compared, because the write's messages are worded
        // differently from WhyNotWritable's.
        EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(c.path, "new"); }).empty(), c.why.empty());
    }
}

TEST(WriteFileAtomicallyTest, WritesACharacterDeviceWithoutReplacingIt) {
    // /dev/null discards any bytes; the S_ISCHR check that follows shows the device node was
    // written in place, not replaced by a regular file.
    WriteFileAtomically("/dev/null", "gone");
    EXPECT_TRUE(S_ISCHR(StatOf("/dev/null").st_mode));
    // /dev/full fails every write with ENOSPC, and that error must reach the caller with the
    // system's text.
    EXPECT_EQ(ErrorOf([] { WriteFileAtomically("/dev/full", "no room"); }),
              "cannot write /dev/full: No space left on device");
    EXPECT_TRUE(S_ISCHR(StatOf("/dev/full").st_mode));
}

TEST(WriteFileAtomicallyTest, WritesAFifoThatIsReadAndRefusesOneThatIsNot) {
    TempDir dir;
    const std::string fifo = dir.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // With no reader the write must fail at once; if it waited for a reader, the test would hang
    // here.
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(fifo, "nobody listens"); }),
              "cannot write " + fifo + ": no process is reading the FIFO");

    // More than a pipe holds, so the writer must wait for the reader rather than fail.
    const std::string bytes(1 << 20, 'x');
    // O_NONBLOCK lets this open return while no writer is present; once it is open, the writer
    // finds a reader.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // The reader runs on its own thread so that the write below can block while the pipe is full.
    auto received = std::async(std::launch::async, [reader] {
        std::string all;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(reader, buffer, sizeof buffer);
            // A read of 0 before any data means the writer has not opened the FIFO yet, so polling
            // goes on. A read of 0 after data is end of file, once the writer has closed.
            if (n == 0 && !all.empty())
                break;
            if (n > 0)
                all.append(buffer, static_cast<std::size_t>(n));
            else
                ::usleep(1000);
        }
        ::close(reader);
        return all;
    });
    WriteFileAtomically(fifo, bytes);
    // Only the byte count is compared; all 1 << 20 = 1048576 bytes must arrive.
    EXPECT_EQ(received.get().size(), bytes.size());
    EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));
}

TEST(WriteFileAtomicallyTest, RefusesWhatIsNeitherFileNorStream) {
    TempDir dir;
    std::filesystem::create_directories(dir.File("folder"));
    // A folder, and a path under an absent folder, fail with the system's text for EISDIR and
    // ENOENT.
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(dir.File("folder"), "x"); }),
              "cannot write " + dir.File("folder") + ": Is a directory");
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(dir.File("missing/file"), "x"); }),
              "cannot write " + dir.File("missing/file") + ": No such file or directory");
}

} // namespace
