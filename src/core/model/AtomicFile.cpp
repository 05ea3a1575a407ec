#include "model/AtomicFile.h"

#include "model/Errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace orvex {

namespace {

std::string Reason(int error = errno) {
    return std::strerror(error);
}

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
    throw FileError("cannot write " + path + ": " + reason);
}

// Enough for any chain a system resolves itself (Linux stops at 40).
constexpr int kMaxLinks = 40;

// The file `path` finally names: symbolic links followed (a relative one from its own folder)
// to a file that is not a link, or to the missing file a dangling link names.
std::filesystem::path LinkTarget(const std::string& path) {
    std::filesystem::path current(path);
    for (int links = 0; links < kMaxLinks; ++links) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error)
            Fail(path, error.message());
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    Fail(path, Reason(ELOOP));
}

// 0 when every byte was written, else the error.
int WriteAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

// A character device or a FIFO is written as it is: renaming over it would replace the node.
// A FIFO nobody reads would block the open for ever, so that is refused.
void WriteStream(const std::string& path, const std::string& bytes, bool fifo) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (fifo ? O_NONBLOCK : 0));
    if (fd < 0)
        Fail(path, fifo && errno == ENXIO ? "no process is reading the FIFO" : Reason());
    if (fifo)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const int error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && error == 0)
        Fail(path, Reason());
    if (error != 0)
        Fail(path, Reason(error));
}

// Rewrites an existing file where it is, which keeps everything about it but the contents; used
// only when a replacement could not be given the file's owner.
void WriteInPlace(const std::string& path, const std::string& target, const std::string& bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        Fail(path, Reason());
    int error = WriteAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        Fail(path, Reason(error));
}

// Writes a temporary file in the target's folder and renames it over the target. `previous`
// is the file being replaced: its owner and mode are given to the new one. Returns false, with
// nothing changed, when the owner cannot be given.
bool ReplaceFile(const std::string& path, const std::string& target, const std::string& bytes,
                 const struct stat* previous) {
    std::vector<char> temporary(target.begin(), target.end());
    const std::string suffix = ".XXXXXX";
    temporary.insert(temporary.end(), suffix.begin(), suffix.end());
    temporary.push_back('\0');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        Fail(path, Reason());
    const std::string temporaryPath(temporary.data());
    const auto discard = [&](int error) {
        ::close(fd);
        ::unlink(temporaryPath.c_str());
        Fail(path, Reason(error));
    };
    if (const int error = WriteAll(fd, bytes))
        discard(error);
    if (::fsync(fd) != 0)
        discard(errno);
    if (previous) {
        struct stat created {};
        if (::fstat(fd, &created) != 0)
            discard(errno);
        const bool sameOwner = created.st_uid == previous->st_uid && created.st_gid == previous->st_gid;
        if (!sameOwner && ::fchown(fd, previous->st_uid, previous->st_gid) != 0) {
            if (errno != EPERM)
                discard(errno);
            ::close(fd);
            ::unlink(temporaryPath.c_str());
            return false;
        }
        // After the owner: changing it clears the set-user and set-group bits.
        if (::fchmod(fd, previous->st_mode & 07777) != 0)
            discard(errno);
    } else {
        // mkstemp creates the file readable by the owner only; a new file gets the usual mode.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd, 0666 & ~mask) != 0)
            discard(errno);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporaryPath.c_str());
        Fail(path, Reason(error));
    }
    if (::rename(temporaryPath.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporaryPath.c_str());
        Fail(path, Reason(error));
    }
    return true;
}

} // namespace

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (!exists && errno != ENOENT)
        Fail(path, Reason());
    // A stream is opened through the path as given: the system follows links such as /dev/stdout
    // that lead to a pipe, which no file name of its own.
    if (exists && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
        WriteStream(path, bytes, S_ISFIFO(info.st_mode));
        return;
    }
    if (exists && S_ISDIR(info.st_mode))
        Fail(path, Reason(EISDIR));
    if (exists && !S_ISREG(info.st_mode))
        Fail(path, "it is not a regular file, a character device or a FIFO");
    const std::string target = LinkTarget(path).string();
    if (!exists) {
        ReplaceFile(path, target, bytes, nullptr);
        return;
    }
    // A file its user may not write stays as it is, as with a shell's redirection (a new file
    // renamed over it would need only the folder to be writable).
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        Fail(path, Reason());
    if (!ReplaceFile(path, target, bytes, &info))
        WriteInPlace(path, target, bytes);
}

std::optional<std::string> WhyNotWritable(const std::string& path) {
    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (!exists && errno != ENOENT)
        return Reason();
    if (exists && S_ISDIR(info.st_mode))
        return "it is a folder";
    if (exists && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)))
        return std::nullopt;
    if (exists && !S_ISREG(info.st_mode))
        return "it is not a regular file, a character device or a FIFO";
    std::filesystem::path target;
    try {
        target = LinkTarget(path);
    } catch (const FileError&) {
        return "its links cannot be followed";
    }
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return "no folder " + folder.string();
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return Reason();
    // the replacement is made in the folder
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0)
        return "the folder " + folder.string() + " is not writable";
    return std::nullopt;
}

} // namespace orvex
