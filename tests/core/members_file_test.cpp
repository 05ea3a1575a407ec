#include "workflows/MembersFile.h"

#include "model/Errors.h"
#include "workflows/JobFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace orvex;
using nlohmann::json;

namespace {

MembersHeader Header(const std::vector<std::string>& names) {
    return ReadMembersHeader(names);
}

TEST(MembersFileTest, LinesEndInLfOrCrLfAndTheLastMayHaveNoEnd) {
    std::istringstream in("id\tL\r\nB1\t350\n\nB2\t400");
    MembersLineReader lines(in);
    std::vector<std::string> read;
    std::vector<std::uint64_t> offsets;
    for (std::string line; lines.Next(line);) {
        read.push_back(line);
        offsets.push_back(lines.LineOffset());
    }
    EXPECT_EQ(read, (std::vector<std::string>{"id\tL", "B1\t350", "", "B2\t400"}));
    EXPECT_EQ(offsets, (std::vector<std::uint64_t>{0, 6, 13, 14}));
}

TEST(MembersFileTest, RowsBecomeJobsAtTheirKeys) {
    const MembersHeader header = Header({"id", "group", "workflow", "table", "L", "P", "bracedX", "cmCaseX",
                                         "endMomentsX.curvature", "angle"});
    // defaults made for a beam: a column row keeps the member keys a column also has
    const json defaults = {{"workflow", "beam"},
                           {"units", {{"length", "m"}}},
                           {"member", {{"material", "St 52"}, {"Lb", "2"}, {"L", "5"}}}};
    struct Case {
        const char* name;
        std::vector<std::string> cells;
        json expected;
    };
    const Case cases[] = {
        {"empty cells take the defaults",
         {"B1", "g", "", "", "", "", "", "", "", ""},
         {{"workflow", "beam"},
          {"units", {{"length", "m"}}},
          {"member", {{"material", "St 52"}, {"Lb", "2"}, {"L", "5"}}}}},
        {"a column keeps L and material, not Lb",
         {"C1", "", "column", "HEB", "3.5", "60", "FALSE", "3", "-1", ""},
         {{"workflow", "column"},
          {"units", {{"length", "m"}}},
          {"member",
           {{"material", "St 52"},
            {"L", "3.5"},
            {"section", {{"table", "HEB"}}},
            {"P", "60"},
            {"bracedX", false},
            {"cmCaseX", 3},
            {"endMomentsX", {{"curvature", -1}}}}}}},
        {"a connection takes its own keys; a flag that is no flag is left to the job reader",
         {"K1", "", "connection", "", "", "8000", "", "", "", "L100x100x10"},
         {{"workflow", "connection"},
          {"units", {{"length", "m"}}},
          {"connection", {{"P", "8000"}, {"angle", "L100x100x10"}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const json job = MemberJob(header, c.cells, defaults);
        EXPECT_EQ(job, c.expected);
        EXPECT_NO_THROW(ReadJob(job));
    }
}

TEST(MembersFileTest, RowsAndHeadersRefused) {
    const MembersHeader header = Header({"id", "workflow", "Lb", "angle"});
    struct Case {
        std::vector<std::string> cells;
        const char* message;
    };
    const Case cases[] = {
        {{"x", "truss"}, "\"workflow\" must be \"beam\", \"column\" or \"connection\""},
        {{"x", "column", "", "L100"}, "column \"angle\" does not apply to a column"},
        {{"x", "", "", "", "", "5"}, "cell 6 holds text beyond the 4 columns of the header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            MemberJob(header, c.cells, json::object());
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_THROW(Header({"id", "Length"}), Error);
    EXPECT_THROW(Header({"L"}), Error);
    EXPECT_THROW(Header({"id", "", "L"}), Error);
}

TEST(MembersFileTest, CellsAsSpreadsheetsQuoteThem) {
    EXPECT_EQ(SplitMembersLine(" a \t\"b\tc\" \t\"say \"\"hi\"\"\"\t\"open\t\"x\"y\t"),
              (std::vector<std::string>{"a", "b\tc", "say \"hi\"", "\"open", "\"x\"y", ""}));
    for (const std::vector<std::string>& cells :
         {std::vector<std::string>{"\"x", " lead", "a\"b", "", "tab\tin"}, std::vector<std::string>{""}})
        EXPECT_EQ(SplitMembersLine(JoinMembersLine(cells)), cells);
}

TEST(MembersFileTest, IdsMadeFileNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"B1", "B1"},       {"a/b", "a_b"},          {"..", "._"},
        {"x.", "x_"},       {"con", "_con"},         {"LPT1.txt", "_LPT1.txt"},
        {"تير ۱", "تير ۱"}, {"a\tb:c*?", "a_b_c__"},
    };
    for (const auto& [id, name] : cases)
        EXPECT_EQ(MemberFileName(id), name) << id;
    EXPECT_EQ(MemberFileName(std::string(198, 'x') + "تير").size(), 200u);
    EXPECT_EQ(MemberFileName(std::string(199, 'x') + "ت").size(), 199u); // never half a character
    EXPECT_EQ(FileNameKey("B1.txt"), FileNameKey("b1.txt"));
}

} // namespace
