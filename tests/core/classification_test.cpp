#include "design/Classification.h"

#include "support/ElementFixtures.h"

#include <gtest/gtest.h>

using namespace orvex;
using namespace orvex::testing_support;

namespace {

const std::string kContinuousThroughout = "اتصال بال و جان در تمام طول پيوسته است";
const std::string kContinuous = "اتصال بال و جان پيوسته است";
const std::string kNotContinuous = "اتصال بال و جان پيوسته نمي باشد";
const std::string kCompact = "بنابراين مقطع فشرده است";
const std::string kNonCompact = "بنابراين مقطع غير فشرده است";
const std::string kSlender = "بنابراين مقطع داراي جزء لاغر بوده و قابل استفاده نمي باشد";
const std::string kAssumedFb = "تنش مجاز فرضي Fb = 0.6Fy = 1440";

// The web of the base element under no axial load: h/tw = 50.
const std::string kNoAxial = "fa/Fy <= 0.16  ==>  0 <= 0.16";
const std::string kWeb50Compact = "h/tw <= 5365(1-3.74*fa/Fy)/Sqr(Fy)  ==>  50 <= 109.513   OK.";

struct ClassCase {
    const char* name;
    Edit edit;
    TSectionClass expected;
    Lines lines;
};

// Fy = 2400 throughout: 545/Sqr(Fy) = 11.125, 795/Sqr(Fy) = 16.228, 5365/Sqr(Fy) = 109.513.
const ClassCase kSectionCases[] = {
    // I, U and 2I sections with the flanges welded continuously
    {"rolled I compact at b/tf 11",
     nullptr,
     scCompact,
     {kContinuousThroughout, "b/tf <= 545/Sqr(Fy)  ==>  11 <= 11.125", kNoAxial, kWeb50Compact, kCompact}},
    {"2I compact takes the same rule",
     [](TElement& e) { e.Kind = pk2I; },
     scCompact,
     {kContinuousThroughout, "b/tf <= 545/Sqr(Fy)  ==>  11 <= 11.125", kNoAxial, kWeb50Compact, kCompact}},
    {"rolled I flange non-compact at b/tf 12",
     [](TElement& e) { e.b = 12; },
     scNonCompact,
     {kContinuousThroughout, "545/Sqr(Fy) < b/tf <= 795/Sqr(Fy)  ==>  12 <= 16.228", kNoAxial, kWeb50Compact,
      kNonCompact}},
    {"rolled U flange slender",
     [](TElement& e) { e.Kind = pkU, e.b = 17; },
     scSlender,
     {kContinuousThroughout, "*b/tf <= 795/Sqr(Fy)  ==>  17 <= 16.228    NOT ok.", kSlender}},
    {"rolled I web non-compact",
     [](TElement& e) { e.h = 120; },
     scNonCompact,
     {kContinuousThroughout, "b/tf <= 545/Sqr(Fy)  ==>  11 <= 11.125", kNoAxial, "Fb = 0.6Fy = 1440",
      "5365(1-3.74*fa/Fy)/Sqr(Fy) <= h/tw <= 6370*(1-1.5*f_a/Fy)/Sqrt(Fb)   ==>  109.513 < 120 < 167.864",
      kNonCompact}},
    {"rolled I web slender",
     [](TElement& e) { e.h = 170; },
     scSlender,
     {kContinuousThroughout, "b/tf <= 545/Sqr(Fy)  ==>  11 <= 11.125", kNoAxial, "Fb = 0.6Fy = 1440",
      "*h/tw <= 6370*(1-1.5*f_a/Fy)/Sqrt(Fb)   ==>  170 < 167.864    NOT ok.", kSlender}},
    {"non-compact flange and slender web",
     [](TElement& e) { e.b = 12, e.h = 170; },
     scSlender,
     {kContinuousThroughout, "545/Sqr(Fy) < b/tf <= 795/Sqr(Fy)  ==>  12 <= 16.228", kNoAxial,
      "Fb = 0.6Fy = 1440", "*h/tw <= 6370*(1-1.5*f_a/Fy)/Sqrt(Fb)   ==>  170 < 167.864    NOT ok.",
      kSlender}},
    // built-up: Kc from the web ratio
    {"built-up h/tw 100 gives Kc 0.7",
     [](TElement& e) { e.IsRolled = false, e.b = 12, e.h = 100; },
     scNonCompact,
     {kContinuousThroughout, "h/tw = 100 > 50", "Kc = 7/Sqrt(h/tw) > 0.4  ==>  Kc = 0.7",
      "545/Sqr(Fy) < b/tf <= 795/Sqr(Fy/Kc)  ==>  12 <= 13.577", kNoAxial,
      "h/tw <= 5365(1-3.74*fa/Fy)/Sqr(Fy)  ==>  100 <= 109.513   OK.", kNonCompact}},
    {"built-up h/tw 400 floors Kc at 0.4",
     [](TElement& e) { e.IsRolled = false, e.b = 12, e.h = 400; },
     scSlender,
     {kContinuousThroughout, "h/tw = 400 > 50", "Kc = 7/Sqrt(h/tw) > 0.4  ==>  Kc = 0.4",
      "*b/tf <= 795/Sqr(Fy/Kc)  ==>  12 <= 10.263    NOT ok.", kSlender}},
    {"built-up h/tw exactly 50 gives Kc 1",
     [](TElement& e) { e.IsRolled = false, e.b = 12; },
     scNonCompact,
     {kContinuousThroughout, "h/tw = 50 < 50", "Kc = 1",
      "545/Sqr(Fy) < b/tf <= 795/Sqr(Fy/Kc)  ==>  12 <= 16.228", kNoAxial, kWeb50Compact, kNonCompact}},
    {"built-up compact flange needs no Kc",
     [](TElement& e) { e.IsRolled = false; },
     scCompact,
     {kContinuousThroughout, "b/tf <= 545/Sqr(Fy)  ==>  11 <= 11.125", kNoAxial, kWeb50Compact, kCompact}},
    // flanges not welded continuously: never compact
    {"not continuous, flange within 795",
     [](TElement& e) { e.FlangeWebContinuous = false; },
     scNonCompact,
     {kNotContinuous, "b/tf <= 795/Sqr(Fy)  ==>  11 <= 16.228", kNoAxial, kWeb50Compact, kNonCompact}},
    {"not continuous, flange slender",
     [](TElement& e) { e.FlangeWebContinuous = false, e.b = 17; },
     scSlender,
     {kNotContinuous, "*b/tf <= 795/Sqr(Fy)  ==>  17 <= 16.228    NOT ok.", kSlender}},

    // boxes: b = 10, d = h = 30, tf = tw = 1 unless changed
    {"box compact, M2x = 0",
     [](TElement& e) { e.Kind = pkBox, e.b = 10, e.d = e.h = 30; },
     scCompact,
     {kContinuous, kNoAxial, "h/tw <= 5365(1-3.74*fa/Fy)/Sqr(Fy)  ==>  30 <= 109.513   OK.",
      "d <= 6b  ==>  30 <= 60", "tf <= 2tw  ==>  1 <= 2",
      "Lc =1000*(137+84*M1/M2)*b/Fy >= 8400*b/Fy  ==>  Lc = 570.833",
      "Lb <= Lc  ==>  0 <= 570.833    OK.  با اتكاي جانبي است", kCompact}},
    {"box compact, M1/M2 0.5 in double curvature",
     [](TElement& e) {
         e.Kind = pkBox, e.b = 10, e.d = e.h = 30, e.M1x = 100, e.M2x = 200, e.CurvatureX = 1, e.Lbx = 700;
     },
     scCompact,
     {kContinuous, kNoAxial, "h/tw <= 5365(1-3.74*fa/Fy)/Sqr(Fy)  ==>  30 <= 109.513   OK.",
      "d <= 6b  ==>  30 <= 60", "tf <= 2tw  ==>  1 <= 2",
      "Lc =1000*(137+84*M1/M2)*b/Fy >= 8400*b/Fy  ==>  Lc = 745.833",
      "Lb <= Lc  ==>  700 <= 745.833    OK.  با اتكاي جانبي است", kCompact}},
    {"box deeper than 6b",
     [](TElement& e) { e.Kind = pkBox, e.b = 10, e.d = e.h = 70; },
     scSlender,
     {kContinuous, kNoAxial, "h/tw <= 5365(1-3.74*fa/Fy)/Sqr(Fy)  ==>  70 <= 109.513   OK.",
      "*d <= 6b  ==>  70 <= 60  NOT ok.", kAssumedFb, "h/tw <= 6370/Sqrt(Fb)  ==>  70 <= 167.864",
      "b/tf <= 1995/Sqrt(Fy)  ==>  10 <= 40.723", "*d <= 6*b  ==>  70 <= 60    NOT ok.", kSlender}},
    {"box flange thicker than 2tw",
     [](TElement& e) { e.Kind = pkBox, e.b = 10, e.d = e.h = 30, e.tf = 2.5L; },
     scNonCompact,
     {kContinuous, kNoAxial, "h/tw <= 5365(1-3.74*fa/Fy)/Sqr(Fy)  ==>  30 <= 109.513   OK.",
      "d <= 6b  ==>  30 <= 60", "*tf<2tw  ==>  2.5 < 2  NOT ok.", kAssumedFb,
      "h/tw <= 6370/Sqrt(Fb)  ==>  30 <= 167.864", "b/tf <= 1995/Sqrt(Fy)  ==>  4 <= 40.723",
      "d <= 6b  ==>  30 <= 60", kNonCompact}},
    {"box unbraced beyond Lc",
     [](TElement& e) { e.Kind = pkBox, e.b = 10, e.d = e.h = 30, e.Lbx = 600; },
     scNonCompact,
     {kContinuous, kNoAxial, "h/tw <= 5365(1-3.74*fa/Fy)/Sqr(Fy)  ==>  30 <= 109.513   OK.",
      "d <= 6b  ==>  30 <= 60", "tf <= 2tw  ==>  1 <= 2",
      "Lc =1000*(137+84*M1/M2)*b/Fy >= 8400*b/Fy  ==>  Lc = 570.833",
      "*Lb <= Lc  ==>  600 <= 570.833   NOT ok.  بدون اتكاي جانبي است", kAssumedFb,
      "h/tw <= 6370/Sqrt(Fb)  ==>  30 <= 167.864", "b/tf <= 1995/Sqrt(Fy)  ==>  10 <= 40.723",
      "d <= 6b  ==>  30 <= 60", kNonCompact}},
    {"box with a non-compact web",
     [](TElement& e) { e.Kind = pkBox, e.b = 10, e.d = e.h = 30, e.tw = 0.25L; },
     scNonCompact,
     {kContinuous, kNoAxial, "Fb = 0.6Fy = 1440",
      "5365(1-3.74*fa/Fy)/Sqr(Fy) <= h/tw <= 6370*(1-1.5*f_a/Fy)/Sqrt(Fb)   ==>  109.513 < 120 < 167.864",
      kAssumedFb, "h/tw <= 6370/Sqrt(Fb)  ==>  120 <= 167.864", "b/tf <= 1995/Sqrt(Fy)  ==>  10 <= 40.723",
      "d <= 6b  ==>  30 <= 60", kNonCompact}},
    {"box not continuous goes to the non-compact rule",
     [](TElement& e) { e.Kind = pkBox, e.FlangeWebContinuous = false, e.b = 10, e.d = e.h = 30; },
     scNonCompact,
     {kNotContinuous, kAssumedFb, "h/tw <= 6370/Sqrt(Fb)  ==>  30 <= 167.864",
      "b/tf <= 1995/Sqrt(Fy)  ==>  10 <= 40.723", "d <= 6b  ==>  30 <= 60", kNonCompact}},
    {"box non-compact rule, slender web",
     [](TElement& e) {
         e.Kind = pkBox, e.FlangeWebContinuous = false, e.b = 10, e.d = e.h = 30, e.tw = 0.17L;
     },
     scSlender,
     {kNotContinuous, kAssumedFb, "*h/tw <= 6370/Sqrt(Fb)  ==>  176.471 <= 167.864    NOT ok.", kSlender}},
    {"box non-compact rule, slender flange",
     [](TElement& e) { e.Kind = pkBox, e.FlangeWebContinuous = false, e.b = 42, e.d = e.h = 30; },
     scSlender,
     {kNotContinuous, kAssumedFb, "h/tw <= 6370/Sqrt(Fb)  ==>  30 <= 167.864",
      "*b/tf <= 1995/Sqrt(Fy)  ==>  42 <= 40.723    NOT ok.", kSlender}},

    // pipes, tees, angles, double angles
    {"pipe compact",
     [](TElement& e) { e.Kind = pkPipe, e.d = 30, e.tw = 0.5L; },
     scCompact,
     {"D/t <= 230000/Fy  ==>  60 <= 95.833   OK.", kCompact}},
    {"pipe beyond the limit is non-compact",
     [](TElement& e) { e.Kind = pkPipe, e.d = 30, e.tw = 0.25L; },
     scNonCompact,
     {"D/t <= 230000/Fy  ==>  120 <= 95.833", kNonCompact}},
    {"tee is at best non-compact",
     [](TElement& e) { e.Kind = pkT, e.b = 10; },
     scNonCompact,
     {"b/tf <= 635/Sqrt(Fy)  ==>  10 <= 12.962    OK.", kNoAxial, kWeb50Compact, kNonCompact}},
    {"tee flange slender",
     [](TElement& e) { e.Kind = pkT, e.b = 13; },
     scSlender,
     {"*b/tf <= 635/Sqrt(Fy)  ==>  13 <= 12.962    NOT ok.", kSlender}},
    {"angle non-compact",
     [](TElement& e) { e.Kind = pkL, e.h = 10; },
     scNonCompact,
     {"h/tw <= 1065/Sqrt(Fy)  ==>  10 <= 21.739", kNonCompact}},
    {"angle slender",
     [](TElement& e) { e.Kind = pkL, e.h = 25; },
     scSlender,
     {"*h/tw <= 1065/Sqrt(Fy)  ==>  25 <= 21.739     NOT ok.", kSlender}},
    {"double angle is slender without explanation", [](TElement& e) { e.Kind = pkZ; }, scSlender, {kSlender}},
    {"unknown kind code", [](TElement& e) { e.Kind = static_cast<TSectionKind>(9); }, scSlender, {kSlender}},
};

TEST(ClassifySectionTest, LinesAndClassByKind) {
    for (const ClassCase& c : kSectionCases) {
        SCOPED_TRACE(c.name);
        CalcLog log;
        log.Add("kept");
        EXPECT_EQ(ClassifySection(log, Edited(c.edit)), c.expected);
        Lines expected = c.lines;
        expected.insert(expected.begin(), "kept"); // appends, never clears
        EXPECT_EQ(log.Lines(), expected);
    }
}

TEST(ClassifySectionTest, ElementsWriteNoConclusion) {
    CalcLog log;
    EXPECT_EQ(ClassifyElements(log, BaseElement()), scCompact);
    EXPECT_EQ(log.Lines(), (Lines{kContinuousThroughout, "b/tf <= 545/Sqr(Fy)  ==>  11 <= 11.125", kNoAxial,
                                  kWeb50Compact}));
}

// The web limits under axial stress; A = 100, so P = 38400 gives fa/Fy = 0.16 exactly.
const ClassCase kWebCases[] = {
    {"fa/Fy exactly 0.16 keeps the reduced limit",
     [](TElement& e) { e.P = 38400, e.h = 40; },
     scCompact,
     {"fa/Fy <= 0.16  ==>  0.16 <= 0.16", "h/tw <= 5365(1-3.74*fa/Fy)/Sqr(Fy)  ==>  40 <= 43.98   OK."}},
    {"fa/Fy 0.16, non-compact",
     [](TElement& e) { e.P = 38400, e.h = 50; },
     scNonCompact,
     {"fa/Fy <= 0.16  ==>  0.16 <= 0.16", "Fb = 0.6Fy = 1440",
      "5365(1-3.74*fa/Fy)/Sqr(Fy) <= h/tw <= 6370*(1-1.5*f_a/Fy)/Sqrt(Fb)   ==>  43.98 < 50 < 127.577"}},
    {"fa/Fy above 0.16, compact",
     [](TElement& e) { e.P = 48000, e.h = 40; },
     scCompact,
     {"fa/Fy > 0.16  ==>  0.2 > 0.16", "h/tw <= 2155/Sqr(Fy)  ==>  40 <= 43.989   OK."}},
    {"fa/Fy above 0.16, non-compact",
     [](TElement& e) { e.P = 48000, e.h = 60; },
     scNonCompact,
     {"fa/Fy > 0.16  ==>  0.2 > 0.16", "Fb = 0.6Fy = 1440",
      "2155/Sqr(Fy) <= h/tw <= 6370*(1-1.5*f_a/Fy)/Sqrt(Fb)   ==>  43.989 < 60 < 117.505"}},
    {"fa/Fy above 0.16, slender",
     [](TElement& e) { e.P = 48000, e.h = 118; },
     scSlender,
     {"fa/Fy > 0.16  ==>  0.2 > 0.16", "Fb = 0.6Fy = 1440",
      "*h/tw <= 6370*(1-1.5*f_a/Fy)/Sqrt(Fb)   ==>  118 < 117.505    NOT ok."}},
};

TEST(ClassifyWebTest, LimitsUnderAxialStress) {
    for (const ClassCase& c : kWebCases) {
        SCOPED_TRACE(c.name);
        CalcLog log;
        EXPECT_EQ(ClassifyWeb(log, Edited(c.edit)), c.expected);
        EXPECT_EQ(log.Lines(), c.lines);
    }
}

} // namespace
