#pragma once

#include "library/ProfileLib.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

// The texts a section table is edited as: one name and one text per property column for each
// section row, in row and column order.
struct TableCells {
    std::vector<std::string> RowNames;
    std::vector<std::vector<std::string>> Values; // [row][column]
};

// A stored value as it is shown for editing: rounded to two decimals, shortest general form.
std::string ShownValueText(double value);

// The texts of the rows and columns `table` has in use.
TableCells TableToCells(const TSectionTable& table);

// Stores edited texts into `table` for its rows and columns in use: every value text passes
// through the cell correction (NormalizeCellValue), which also replaces the text in `cells`; a
// text that is missing counts as empty. Names are cut to their capacity. Raises ArithmeticError
// naming the row and column of a number too large to store; `table` and `cells` are unchanged then.
void StoreCells(TSectionTable& table, TableCells& cells);

// Sets the number of sections of `table`. Rows that come into use start with an empty name and
// zero values. Raises Error, with the table unchanged, for a count beyond kMaxRows.
void SetRowCount(TSectionTable& table, std::size_t rows);

// True while the library has room for another table.
bool CanAddTable(const TProfileLib& lib);

// Appends a table named `name` (cut to its capacity) of kind `kind`, with the default columns, one
// empty section and no picture; returns its index. Raises Error, with the library unchanged, when
// the library already holds kMaxTables tables.
std::size_t AppendNewTable(TProfileLib& lib, const std::string& name, std::uint8_t kind);

// Removes the table at `index`; the tables after it move up one place, each with its picture.
void RemoveTable(TProfileLib& lib, std::size_t index);

// Puts the tables in the order `order` gives as old indices (a permutation of 0..TableCount-1),
// each with its picture. Returns true when any table moved. Raises Error, with the library
// unchanged, when `order` is not such a permutation.
bool ReorderTables(TProfileLib& lib, const std::vector<std::size_t>& order);

enum class TableNameCheck { Ok, Empty, InUse };

// Whether `name` may name a table: not blank, and not exactly (letter case counting) one of
// `namesInUse`.
TableNameCheck CheckTableName(const std::string& name, const std::vector<std::string>& namesInUse);

} // namespace orvex
