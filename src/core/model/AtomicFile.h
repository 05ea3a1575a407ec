#pragma once

#include <optional>
#include <string>

namespace orvex {

// Writes `bytes` to `path` through a temporary file in the same folder that is renamed over the
// target, so a failed write never leaves a half-written file nor destroys the previous one.
// A symbolic link is written through: its target is replaced, the link stays. A replaced file
// keeps its mode and owner; a file the caller may not write (such as a read-only one for a user
// other than root) is refused; when the owner cannot be kept (a file of another user), the file
// is rewritten in place instead. A character device or a FIFO is written directly, never
// replaced; a FIFO that no process reads is refused. Raises FileError naming the path and the
// reason.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

// Why WriteFileAtomically could not write `path` now, for a caller that must know before it does
// work whose result would be lost: it is a folder, the folder (of the file a link leads to) is
// missing or not writable, the file is not writable. None when it looks writable; a character
// device or a FIFO always does.
std::optional<std::string> WhyNotWritable(const std::string& path);

} // namespace orvex
