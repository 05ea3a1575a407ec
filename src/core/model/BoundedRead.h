#pragma once

#include <cstddef>
#include <string>

namespace orvex {

// The whole of the regular file `path`, which may hold at most `maxBytes` bytes; `what` names the
// kind of file in messages ("section library"). Raises FileError when the file cannot be opened,
// when it is not a regular file (a directory, a FIFO, a device) and when it is larger than
// `maxBytes`; never reads more than `maxBytes` + 1 bytes and never waits for a writer.
std::string ReadFileBounded(const std::string& path, std::size_t maxBytes, const std::string& what);

} // namespace orvex
