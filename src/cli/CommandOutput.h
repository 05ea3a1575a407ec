#pragma once

#include <string>

namespace orvexcalc {

// Delivers what a command produced: to standard output when `path` is empty or "-", else to the
// file `path` as a whole (orvex::WriteFileAtomically). Raises orvex::FileError when any byte
// cannot be written, on standard output as much as to a file.
void WriteCommandOutput(const std::string& path, const std::string& bytes);

} // namespace orvexcalc
