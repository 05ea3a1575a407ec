#pragma once

#include "library/ProfileLib.h"
#include "model/Errors.h"

#include <string>

namespace orvex {

// Raised by ImportTableText when the first line is not the header of the default columns; the
// manager answers it with its own message box.
class TableTextHeaderError : public FileError {
  public:
    using FileError::FileError;
};

// The table as a section table text file, in Windows-1256 bytes: the line "NAME" and the column
// names, then per section its name and its values rounded to two decimals ("." as separator).
// Every field is followed by a tab and every line ends with CR LF. Raises Error when a name has a
// character Windows-1256 cannot hold, ArithmeticError for a value that is not a finite number.
std::string ExportTableText(const TSectionTable& table);

// How the bytes of a section table text file are read. Windows-1256 is the format's own; a file
// that starts with a UTF-8 byte-order mark is read as UTF-8 whichever is asked for.
enum class TextEncoding {
    Windows1256,
    Utf8,
};

// Replaces the sections and columns of `table` by those of a section table text file (`bytes` as
// read from disk, in `encoding`). The header must list the default columns; values pass through
// the cell correction and names are cut to their capacity. Empty lines after the last section are
// not sections (an empty line among them is an unnamed section of zeros). The table's name, kind
// and picture stay. Raises TableTextHeaderError for another header and FileError for more sections
// than a table holds, a name that is not valid UTF-8 when read as UTF-8, a name Windows-1256
// cannot hold or a value too large to store; the table is then unchanged.
void ImportTableText(TSectionTable& table, const std::string& bytes,
                     TextEncoding encoding = TextEncoding::Windows1256);

} // namespace orvex
