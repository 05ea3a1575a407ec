#include "model/BoundedRead.h"

#include "model/Errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvex {

namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int Get() const { return fd_; }

  private:
    int fd_;
};

const char* FileTypeName(mode_t mode) {
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a special file";
}

[[noreturn]] void TooLarge(const std::string& path, const std::string& what, std::size_t maxBytes,
                           const std::string& size) {
    throw FileError("cannot read " + path + ": it is " + size + " bytes and a " + what + " file is at most " +
                    std::to_string(maxBytes) + " bytes");
}

} // namespace

std::string ReadFileBounded(const std::string& path, std::size_t maxBytes, const std::string& what) {
    // Non-blocking, so that opening a FIFO does not wait for a writer; it is refused just below.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0)
        throw FileError("cannot open " + path + ": " + std::strerror(errno));
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        throw FileError("cannot open " + path + ": " + std::strerror(errno));
    if (S_ISDIR(info.st_mode))
        throw FileError("cannot open " + path + ": " + std::strerror(EISDIR));
    if (!S_ISREG(info.st_mode))
        throw FileError("cannot open " + path + ": it is " + FileTypeName(info.st_mode) + ", not a regular file");
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        TooLarge(path, what, maxBytes, std::to_string(info.st_size));

    // One byte over the size found, so that a file growing while it is read is noticed; never
    // more than one byte over the bound.
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    std::string content(size < maxBytes ? size + 1 : maxBytes + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == content.size()) {
            if (used > maxBytes)
                TooLarge(path, what, maxBytes, "more than " + std::to_string(maxBytes));
            content.resize(std::min(content.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(file.Get(), content.data() + used, content.size() - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw FileError("cannot read " + path + ": " + std::strerror(errno));
        }
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    if (used > maxBytes)
        TooLarge(path, what, maxBytes, "more than " + std::to_string(maxBytes));
    content.resize(used);
    return content;
}

} // namespace orvex
