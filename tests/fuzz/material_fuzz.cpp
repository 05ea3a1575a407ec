// Reads arbitrary bytes as a material file. Whatever the bytes, the list holds the five standard
// steels first and the reading never fails (a damaged file gives a warning); the user materials
// read, written back, read again to the same rows and write the same bytes.

#include "library/MaterialLib.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "material_fuzz: %s\n", what);
    std::abort();
}

// The rows a file keeps (a record named like a standard steel is read but never written).
std::vector<orvex::MaterialRow> UserRows(const orvex::MaterialList& list) {
    std::vector<orvex::MaterialRow> rows;
    for (const orvex::MaterialRow& row : list.Rows)
        if (!orvex::IsStandardMaterial(row))
            rows.push_back(row);
    return rows;
}

bool SameRows(const std::vector<orvex::MaterialRow>& a, const std::vector<orvex::MaterialRow>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Name != b[i].Name || a[i].Fy != b[i].Fy || a[i].Fu != b[i].Fu || a[i].E != b[i].E)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvex;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    MaterialList list;
    ParseMaterialFile(bytes, "fuzz.oum", list);
    Require(list.Rows.size() >= StandardMaterials.size(), "the standard steels are missing");
    for (std::size_t i = 0; i < StandardMaterials.size(); ++i)
        Require(list.Rows[i].Name == StandardMaterials[i].Name, "the standard steels are not first");

    const std::string written = EncodeMaterialFile(list);
    MaterialList again;
    const MaterialLoadResult reread = ParseMaterialFile(written, "again.oum", again);
    Require(reread.Warning.empty(), "a written file reads with a warning");
    Require(SameRows(UserRows(list), UserRows(again)), "the written file reads back to other materials");
    Require(EncodeMaterialFile(again) == written, "the file read back writes other bytes");
    return 0;
}
