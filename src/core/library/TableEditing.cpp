#include "library/TableEditing.h"

#include "library/Completion.h"
#include "model/Cp1256.h"
#include "model/Errors.h"
#include "model/Units.h"

#include <algorithm>
#include <utility>

namespace orvex {

namespace {

std::size_t RowsOf(const TSectionTable& table) {
    return std::min<std::size_t>(table.RowCount, kMaxRows);
}
std::size_t ColumnsOf(const TSectionTable& table) {
    return std::min<std::size_t>(table.ColCount, kMaxColumns);
}
std::size_t TablesOf(const TProfileLib& lib) {
    return std::min<std::size_t>(lib.TableCount, kMaxTables);
}

const std::string& CellText(const TableCells& cells, std::size_t row, std::size_t column) {
    static const std::string empty;
    if (row >= cells.Values.size() || column >= cells.Values[row].size())
        return empty;
    return cells.Values[row][column];
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

} // namespace

std::string ShownValueText(double value) {
    return FormatGeneral(RoundToDecimals(value, 2));
}

TableCells TableToCells(const TSectionTable& table) {
    TableCells cells;
    const std::size_t rows = RowsOf(table);
    const std::size_t columns = ColumnsOf(table);
    cells.RowNames.assign(table.RowNames.begin(), table.RowNames.begin() + static_cast<std::ptrdiff_t>(rows));
    cells.Values.resize(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        cells.Values[row].reserve(columns);
        for (std::size_t column = 0; column < columns; ++column)
            cells.Values[row].push_back(ShownValueText(table.Values[row][column]));
    }
    return cells;
}

void StoreCells(TSectionTable& table, TableCells& cells) {
    const std::size_t rows = RowsOf(table);
    const std::size_t columns = ColumnsOf(table);
    TableCells corrected;
    corrected.RowNames.resize(rows);
    corrected.Values.assign(rows, std::vector<std::string>(columns));
    TSectionTable stored = table;
    for (std::size_t row = 0; row < rows; ++row) {
        const std::string name = row < cells.RowNames.size() ? cells.RowNames[row] : std::string();
        corrected.RowNames[row] = name;
        stored.RowNames[row] = FirstCharacters(name, kRowNameCapacity);
        for (std::size_t column = 0; column < columns; ++column) {
            try {
                std::string& text = corrected.Values[row][column];
                text = NormalizeCellValue(CellText(cells, row, column));
                stored.Values[row][column] = NormalizedCellNumber(text);
            } catch (const ArithmeticError& error) {
                throw ArithmeticError("row " + std::to_string(row + 1) + ", column \"" +
                                      table.ColNames[column] + "\": " + error.what());
            }
        }
    }
    table = std::move(stored);
    cells = std::move(corrected);
}

void SetRowCount(TSectionTable& table, std::size_t rows) {
    if (rows > kMaxRows)
        throw Error("a section table holds at most " + std::to_string(kMaxRows) + " sections");
    for (std::size_t row = RowsOf(table); row < rows; ++row) {
        table.RowNames[row].clear();
        table.Values[row].fill(0.0);
    }
    table.RowCount = static_cast<std::uint8_t>(rows);
    if (table.CurrentRow >= rows)
        table.CurrentRow = 0;
}

bool CanAddTable(const TProfileLib& lib) {
    return lib.TableCount < kMaxTables;
}

std::size_t AppendNewTable(TProfileLib& lib, const std::string& name, std::uint8_t kind) {
    if (!CanAddTable(lib))
        throw Error("the library already holds " + std::to_string(kMaxTables) + " tables");
    const std::size_t index = lib.TableCount;
    TSectionTable table;
    table.Kind = kind;
    table.TableName = FirstCharacters(name, kTableNameCapacity);
    table.RowCount = 1;
    table.ColCount = static_cast<std::uint8_t>(DefaultColumnNames.size());
    std::copy(DefaultColumnNames.begin(), DefaultColumnNames.end(), table.ColNames.begin());
    lib.Tables[index] = std::move(table);
    lib.TableCount = static_cast<std::uint8_t>(index + 1);
    return index;
}

void RemoveTable(TProfileLib& lib, std::size_t index) {
    const std::size_t count = TablesOf(lib);
    if (index >= count)
        return;
    std::move(lib.Tables.begin() + static_cast<std::ptrdiff_t>(index + 1),
              lib.Tables.begin() + static_cast<std::ptrdiff_t>(count),
              lib.Tables.begin() + static_cast<std::ptrdiff_t>(index));
    lib.Tables[count - 1] = TSectionTable{};
    lib.TableCount = static_cast<std::uint8_t>(count - 1);
    if (lib.CurrentTable >= lib.TableCount)
        lib.CurrentTable = 0;
}

bool ReorderTables(TProfileLib& lib, const std::vector<std::size_t>& order) {
    const std::size_t count = TablesOf(lib);
    std::vector<bool> seen(count, false);
    if (order.size() != count)
        throw Error("the new order names " + std::to_string(order.size()) + " tables; the library holds " +
                    std::to_string(count));
    for (const std::size_t index : order) {
        if (index >= count || seen[index])
            throw Error("the new order does not name every table exactly once");
        seen[index] = true;
    }
    bool moved = false;
    std::vector<TSectionTable> reordered;
    reordered.reserve(count);
    for (std::size_t position = 0; position < count; ++position) {
        moved = moved || order[position] != position;
        reordered.push_back(std::move(lib.Tables[order[position]]));
    }
    std::move(reordered.begin(), reordered.end(), lib.Tables.begin());
    return moved;
}

TableNameCheck CheckTableName(const std::string& name, const std::vector<std::string>& namesInUse) {
    if (IsBlank(name))
        return TableNameCheck::Empty;
    if (std::find(namesInUse.begin(), namesInUse.end(), name) != namesInUse.end())
        return TableNameCheck::InUse;
    return TableNameCheck::Ok;
}

} // namespace orvex
