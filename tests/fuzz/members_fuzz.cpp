// Reads arbitrary bytes as a members file, as a batch reads it: lines, encoding, header, and each
// row's job. A file is refused with the engine's Error or read; a row's cells written back as a
// line read as the same cells; a row's job is a job object the job reader reads or refuses with
// Error; a report file name never leaves its folder.

#include "workflows/JobFile.h"
#include "workflows/MembersFile.h"

#include "model/Errors.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void Require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "members_fuzz: %s\n", what);
    std::abort();
}

void CheckFileName(const std::string& id) {
    const std::string name = orvex::MemberFileName(id);
    Require(!name.empty() && name != "." && name != "..", "a report name that is no file name");
    Require(name.find('/') == std::string::npos && name.find('\0') == std::string::npos,
            "a report name with a folder separator");
    Require(name.size() <= 201, "a report name too long");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvex;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    MembersEncoding encoding = MembersEncoding::Utf8;
    try {
        std::istringstream scan(bytes);
        MembersLineReader lines(scan);
        std::string line;
        while (lines.Next(line))
            if (!IsUtf8MembersLine(line))
                encoding = MembersEncoding::Cp1256;
    } catch (const Error&) {
        return 0;
    }
    std::istringstream in(bytes);
    MembersLineReader lines(in);
    std::string line;
    if (!lines.Next(line))
        return 0;
    MembersHeader header;
    try {
        header = ReadMembersHeader(SplitMembersLine(MembersLineText(line, encoding, true)));
    } catch (const Error&) {
        return 0;
    }
    // Defaults made for another workflow than most rows: only the keys a row's workflow has apply.
    const nlohmann::json defaults = {
        {"workflow", "column"},
        {"member", {{"Lbx", "200"}, {"material", "St 37"}, {"section", {{"table", "IPE"}}}}}};
    while (lines.Next(line)) {
        const std::string text = MembersLineText(line, encoding, false);
        Require(IsUtf8MembersLine(text), "a row's text that is not UTF-8");
        const std::vector<std::string> cells = SplitMembersLine(text);
        Require(SplitMembersLine(JoinMembersLine(cells)) == cells, "cells written back read as other cells");
        if (IsBlankMembersRow(cells))
            continue;
        CheckFileName(MembersCell(cells, header.IdColumn));
        for (const nlohmann::json& start : {nlohmann::json::object(), defaults}) {
            nlohmann::json job;
            try {
                job = MemberJob(header, cells, start);
            } catch (const Error&) {
                continue;
            }
            Require(job.is_object() && job.contains("workflow"), "a row's job without its workflow");
            try {
                ReadJob(job);
            } catch (const Error&) {
            }
        }
    }
    return 0;
}
