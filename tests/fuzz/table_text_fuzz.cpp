// Reads arbitrary bytes as a section table text file into a table. A file is either refused with
// FileError, leaving the table as it was, or read; a table read from a file keeps its name, kind
// and picture, and exported and imported again gives the same sections.

#include "library/TableText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

void Require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "table_text_fuzz: %s\n", what);
    std::abort();
}

orvex::TSectionTable SentinelTable() {
    orvex::TSectionTable table;
    table.TableName = "KEEP";
    table.Kind = orvex::pkBox;
    table.RowCount = 1;
    table.ColCount = 1;
    table.ColNames[0] = "d";
    table.RowNames[0] = "OLD";
    table.Values[0][0] = 7;
    table.Picture = std::make_shared<const std::vector<std::uint8_t>>(3, 1);
    return table;
}

bool SameSections(const orvex::TSectionTable& a, const orvex::TSectionTable& b) {
    return a.RowCount == b.RowCount && a.ColCount == b.ColCount && a.ColNames == b.ColNames &&
           a.RowNames == b.RowNames && a.Values == b.Values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvex;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Tables are large; these are kept from one input to the next.
    static const auto table = std::make_unique<TSectionTable>();
    static const auto again = std::make_unique<TSectionTable>();
    static const TSectionTable sentinel = SentinelTable();
    // Read as UTF-8 the same bytes are refused or read by the same rules.
    *table = sentinel;
    try {
        ImportTableText(*table, bytes, TextEncoding::Utf8);
    } catch (const FileError&) {
        Require(SameSections(*table, sentinel) && table->TableName == sentinel.TableName,
                "a refused UTF-8 file changed the table");
    }
    *table = sentinel;
    try {
        ImportTableText(*table, bytes);
    } catch (const FileError&) {
        Require(SameSections(*table, sentinel) && table->TableName == sentinel.TableName,
                "a refused file changed the table");
        return 0;
    }
    Require(table->TableName == sentinel.TableName && table->Kind == sentinel.Kind &&
                table->Picture == sentinel.Picture,
            "an import changed the table's name, kind or picture");

    // Nothing an import stores can be refused by the export or by importing the export.
    const std::string written = ExportTableText(*table);
    *again = sentinel;
    ImportTableText(*again, written);
    Require(SameSections(*table, *again), "the exported file imports to other sections");
    Require(ExportTableText(*again) == written, "the imported export exports other bytes");
    return 0;
}
