#include "CommandOutput.h"

#include "model/AtomicFile.h"
#include "model/Errors.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace orvexcalc {

void WriteCommandOutput(const std::string& path, const std::string& bytes) {
    if (!path.empty() && path != "-") {
        orvex::WriteFileAtomically(path, bytes);
        return;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw orvex::FileError(std::string("cannot write standard output: ") + std::strerror(errno));
        }
        written += static_cast<std::size_t>(n);
    }
}

} // namespace orvexcalc
