#pragma once

#include <string>

namespace orvex {

// The files a library is edited from, read as every front end reads them (the runner's commands,
// the manager's open dialogs): regular files within their kind's bound (FileLimits.h). Raise
// FileError naming the file when it cannot be read, is not a regular file or is too large.

// A section table text file, as its bytes on disk, for ImportTableText.
std::string ReadSectionTableTextFile(const std::string& path);

// A table picture file (BMP), as its bytes on disk.
std::string ReadTablePictureFile(const std::string& path);

} // namespace orvex
