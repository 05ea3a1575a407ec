#include "library/LibraryFiles.h"

#include "model/BoundedRead.h"
#include "model/FileLimits.h"

namespace orvex {

std::string ReadSectionTableTextFile(const std::string& path) {
    return ReadFileBounded(path, kMaxTableTextFileBytes, "section table text");
}

std::string ReadTablePictureFile(const std::string& path) {
    return ReadFileBounded(path, kMaxPictureFileBytes, "table picture");
}

} // namespace orvex
