// Cutting report lines into runs of one writing direction.

#include "report/DirectionalRuns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvex;

namespace {

constexpr RunDirection L = RunDirection::LeftToRight;
constexpr RunDirection R = RunDirection::RightToLeft;

std::string Describe(const std::vector<DirectionalRun>& runs) {
    std::string out;
    for (const DirectionalRun& run : runs)
        out += std::string(run.Direction == R ? "R[" : "L[") + run.Text + "]";
    return out;
}

TEST(DirectionalRuns, BlanksBesidePersianStayWithIt) {
    struct Case {
        const char* line;
        std::vector<DirectionalRun> runs;
    };
    const Case cases[] = {
        // label + formula: the blanks after the label, however many, end the Persian run
        {"جنس مقطع = St 37", {{R, "جنس مقطع "}, {L, "= St 37"}}},
        {"تنش جاري شدن    Fy = 2400", {{R, "تنش جاري شدن    "}, {L, "Fy = 2400"}}},
        {"جهت:\tCmx", {{R, "جهت"}, {L, ":\tCmx"}}}, // a mark after Persian stays left to right
        // formula + label: the blanks before the label start it
        {"Lb <= Lc  ==> 0 <= 71.29   ==>  با اتكاي جانبي است",
         {{L, "Lb <= Lc  ==> 0 <= 71.29   ==>"}, {R, "  با اتكاي جانبي است"}}},
        // a Persian word between two Latin ones, and a Latin letter between Persian words
        {"Fa = 1180.412 براي KL/r = 52.3", {{L, "Fa = 1180.412"}, {R, " براي "}, {L, "KL/r = 52.3"}}},
        {"جانبي است x در جهت: Cmx = 0.85",
         {{R, "جانبي است "}, {L, "x"}, {R, " در جهت"}, {L, ": Cmx = 0.85"}}},
        // digits after Persian
        {"تعداد پيچ ها 4 و قطر 20 mm", {{R, "تعداد پيچ ها "}, {L, "4"}, {R, " و قطر "}, {L, "20 mm"}}},
        // a Persian heading between dashes
        {"------------- كنترل تنشهاي خمشي تير ------------",
         {{L, "-------------"}, {R, " كنترل تنشهاي خمشي تير "}, {L, "------------"}}},
        {"------------  محاسبه تنش مجاز فشاري  -----------",
         {{L, "------------"}, {R, "  محاسبه تنش مجاز فشاري  "}, {L, "-----------"}}},
        // marks between Persian words, blanks at either end of the line
        {"  كنترل: تنش - ها ", {{R, "  كنترل: تنش - ها "}}},
        // no Persian at all
        {"fbx = Mx/Sx = 807.899", {{L, "fbx = Mx/Sx = 807.899"}}},
        {"   ", {{L, "   "}}},
        {"", {}},
        // a bad byte is a neutral mark and is kept as it is
        {"ر\xC3 x", {{R, "ر"}, {L, "\xC3 x"}}},
        {"x \xE2\x82ر", {{L, "x \xE2\x82"}, {R, "ر"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Describe(SplitDirectionalRuns(c.line)), Describe(c.runs));
    }
}

} // namespace
