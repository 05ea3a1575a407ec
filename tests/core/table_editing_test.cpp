#include "library/TableEditing.h"
#include "model/Errors.h"

#include "support/ExpectThrow.h"
#include "support/SectionTableFixture.h"

#include <gtest/gtest.h>

using namespace orvex;
using orvex::testing::MakeLibrary;
using orvex::testing::MakeTable;

namespace {

TPicture Picture(char tag) {
    return std::make_shared<const std::vector<std::uint8_t>>(
        std::vector<std::uint8_t>{'B', 'M', std::uint8_t(tag)});
}

TSectionTable Tagged(const std::string& name) {
    TSectionTable table = MakeTable(name, pkI, {{name + "1", {{"d", 1}}}});
    table.Picture = Picture(name[0]);
    return table;
}

std::vector<std::string> Names(const TProfileLib& lib) {
    std::vector<std::string> names;
    for (std::size_t t = 0; t < lib.TableCount; ++t)
        names.push_back(lib.Tables[t].TableName + ":" + char((*lib.Tables[t].Picture)[2]));
    return names;
}

} // namespace

// Typed texts as the grid holds them: each value is corrected in the cell and stored as its number.
TEST(StoreCellsTest, CorrectsEveryCellAndStoresIt) {
    struct Case {
        const char* typed;
        const char* shown;
        double stored;
    } const cases[] = {
        {"abc", "0", 0}, {"", "0", 0}, {"12.3456", "12.35", 12.35}, {"-2.5e1", "-25", -25}, {"7kg", "7", 7},
    };
    TSectionTable table = MakeTable("T", pkI, {{"", {}}}, {"d", "bf", "tw", "tf", "A"});
    TableCells cells;
    cells.RowNames = {"A-very-long-section-name"};
    cells.Values.resize(1);
    for (const Case& c : cases)
        cells.Values[0].push_back(c.typed);
    StoreCells(table, cells);
    ASSERT_EQ(cells.Values.size(), 1u);
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        SCOPED_TRACE(cases[c].typed);
        EXPECT_EQ(cells.Values[0][c], cases[c].shown);
        EXPECT_EQ(table.Values[0][c], cases[c].stored);
    }
    EXPECT_EQ(table.RowNames[0], "A-very-long-section-");
    EXPECT_EQ(TableToCells(table).Values[0][2], "12.35");
}

// A grid shorter than the table (rows added but never typed in) stores empty cells as 0.
TEST(StoreCellsTest, MissingCellsAreEmpty) {
    TSectionTable table = MakeTable("T", pkI, {{"a", {{"d", 5}}}, {"b", {{"d", 6}}}});
    TableCells cells;
    cells.RowNames = {"a"};
    StoreCells(table, cells);
    EXPECT_EQ(table.Values[0][0], 0);
    EXPECT_EQ(table.RowNames[1], "");
    EXPECT_EQ(cells.Values.size(), 2u);
    EXPECT_EQ(cells.Values[1][0], "0");
}

TEST(StoreCellsTest, NumberTooLargeLeavesTableAndCellsAlone) {
    TSectionTable table = MakeTable("T", pkI, {{"a", {{"d", 5}}}}, {"d", "bf"});
    TableCells cells{{"b"}, {{"9", "1e39"}}};
    EXPECT_THROW_MESSAGE(StoreCells(table, cells), ArithmeticError,
                         "row 1, column \"bf\": the number 1e39 is too large for a section table (at most "
                         "about 3.4E38)");
    EXPECT_EQ(table.RowNames[0], "a");
    EXPECT_EQ(table.Values[0][0], 5);
    EXPECT_EQ(cells.Values[0][0], "9");
}

TEST(SetRowCountTest, NewRowsStartEmptyAndCapacityHolds) {
    TSectionTable table = MakeTable("T", pkI, {{"a", {{"d", 5}}}, {"b", {{"d", 6}}}});
    SetRowCount(table, 1);
    SetRowCount(table, 3);
    EXPECT_EQ(table.RowCount, 3);
    EXPECT_EQ(table.RowNames[1], "");
    EXPECT_EQ(table.Values[1][0], 0);
    SetRowCount(table, 100);
    EXPECT_THROW_MESSAGE(SetRowCount(table, 101), Error, "a section table holds at most 100 sections");
    EXPECT_EQ(table.RowCount, 100);
}

TEST(TableListTest, AppendStopsAtTwentyTables) {
    auto lib = MakeLibrary({});
    for (int t = 0; t < 20; ++t)
        EXPECT_EQ(AppendNewTable(*lib, "T" + std::to_string(t), pkU), std::size_t(t));
    const TSectionTable& first = lib->Tables[0];
    EXPECT_EQ(first.Kind, pkU);
    EXPECT_EQ(first.RowCount, 1);
    EXPECT_EQ(first.ColCount, 17);
    EXPECT_EQ(first.ColNames[16], "Z");
    EXPECT_FALSE(first.Picture);
    EXPECT_FALSE(CanAddTable(*lib));
    EXPECT_THROW_MESSAGE(AppendNewTable(*lib, "X", pkI), Error, "the library already holds 20 tables");
    EXPECT_EQ(lib->TableCount, 20);
    EXPECT_EQ(AppendNewTable(*MakeLibrary({}), std::string(31, 'N'), pkI), 0u);
}

TEST(TableListTest, RemoveMovesLaterTablesWithTheirPictures) {
    auto lib = MakeLibrary({Tagged("A"), Tagged("B"), Tagged("C")});
    RemoveTable(*lib, 0);
    EXPECT_EQ(Names(*lib), (std::vector<std::string>{"B:B", "C:C"}));
    EXPECT_FALSE(lib->Tables[2].Picture);
    RemoveTable(*lib, 1);
    EXPECT_EQ(Names(*lib), (std::vector<std::string>{"B:B"}));
}

TEST(TableListTest, ReorderMovesPicturesAndRefusesABadOrder) {
    auto lib = MakeLibrary({Tagged("A"), Tagged("B"), Tagged("C")});
    EXPECT_FALSE(ReorderTables(*lib, {0, 1, 2}));
    EXPECT_TRUE(ReorderTables(*lib, {2, 0, 1}));
    EXPECT_EQ(Names(*lib), (std::vector<std::string>{"C:C", "A:A", "B:B"}));
    for (const std::vector<std::size_t>& bad : {std::vector<std::size_t>{0, 0, 1}, {0, 1}, {0, 1, 3}})
        EXPECT_THROW(ReorderTables(*lib, bad), Error);
    EXPECT_EQ(Names(*lib), (std::vector<std::string>{"C:C", "A:A", "B:B"}));
}

TEST(TableNameTest, BlankAndExactDuplicatesAreRefused) {
    const std::vector<std::string> inUse = {"IPE", "UNP"};
    struct Case {
        const char* name;
        TableNameCheck expected;
    } const cases[] = {
        {"", TableNameCheck::Empty}, {"  ", TableNameCheck::Empty}, {"IPE", TableNameCheck::InUse},
        {"ipe", TableNameCheck::Ok}, {"IPE ", TableNameCheck::Ok},  {"HEA", TableNameCheck::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckTableName(c.name, inUse), c.expected);
    }
}
