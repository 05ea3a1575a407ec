#pragma once

#include "library/ProfileLib.h"
#include "library/TableText.h"

#include <string>

namespace orvex {

// One table of a library exchanged with a section table text file, by name, as the library
// manager and the runner's library commands do it. Table names are found by SameTableName.

// The message for a name that finds no table: the library's file and the names of its tables.
std::string NoSuchTableMessage(const TProfileLib& lib, const std::string& name);

// Index of the table `name` finds. Raises Error with NoSuchTableMessage when none.
std::size_t RequireTable(const TProfileLib& lib, const std::string& name);

// The table `name` as a section table text file (Windows-1256, CR LF). Raises as RequireTable and
// ExportTableText.
std::string ExportTable(const TProfileLib& lib, const std::string& name);

// Replaces the sections and columns of the table `name` by those of the file `bytes`; its name,
// kind, picture and place stay. Raises as RequireTable and ImportTableText; the library is then
// unchanged.
void ImportIntoTable(TProfileLib& lib, const std::string& name, const std::string& bytes,
                     TextEncoding encoding);

// `name` as the library will hold it as the name of a new table. Raises Error for a name that is
// blank, has a character Windows-1256 cannot hold, is longer than a library file keeps, or that
// finds a table of the library already.
std::string NewTableName(const TProfileLib& lib, const std::string& name);

// Appends a table named `name` of kind `kind` holding the sections of the file `bytes`, without a
// picture, and returns its index. Raises Error for a full library and a name NewTableName refuses,
// and as ImportTableText; the library is then unchanged.
std::size_t AddTableFromText(TProfileLib& lib, const std::string& name, TSectionKind kind,
                             const std::string& bytes, TextEncoding encoding);

} // namespace orvex
