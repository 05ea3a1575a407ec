/*
 * Tests the beam bending and shear checks and BeamBendingPasses and BeamShearPasses. Each check
 * clears the given CalcLog, writes its working into it and returns whether the beam passes; the
 * two Passes functions must give the same verdict without a log. Table rows hold an Edit that
 * Edited applies. Edits that start with e = DefaultBeam() work on the default beam, and the others
 * change whatever element Edited begins from. Failing lines start with "*" and end "NOT ok.". A
 * malformed section value must throw ArithmeticError naming its field, while a value that a
 * section kind never reads must not throw.
 */
#include "design/BeamChecks.h"

#include "design/Classification.h"
#include "model/Errors.h"

#include "support/ElementFixtures.h"
#include "support/ExpectThrow.h"
#include "support/Units.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace orvex;
using namespace orvex::testing_support;

namespace {

// The headings and verdict texts are compared byte for byte, including their inner spacing.
const std::string kCompactnessHeading = "------------ كنترل فشردگي مقطع تير ------------";
const std::string kAxisXHeading = "--------- x محاسبه تنش مجاز حول محور  ---------";
const std::string kAxisYHeading = "--------- y محاسبه تنش مجاز حول محور  ---------";
const std::string kBendingHeading = "------------- كنترل تنشهاي خمشي تير ------------";
const std::string kShearHeading = "---------------- كنترل تنش برشي --------------";
const std::string kContinuousThroughout = "اتصال بال و جان در تمام طول پيوسته است";
const std::string kCompact = "بنابراين مقطع فشرده است";
const std::string kSlender = "بنابراين مقطع داراي جزء لاغر بوده و قابل استفاده نمي باشد";
const std::string kStrong = "خمش حول محور قوي";
const std::string kWeak = "خمش حول محور ضعيف";
const std::string kLc = "حد اكثر طول مهار نشده Lc = min(L1, L2) = ";
const std::string kBracedTail = "   ==>  با اتكاي جانبي است";

// The beam window's defaults on an IPE 300 of St 37: Mx = 450000 kg.cm, Vx = 6000 kg.
TElement DefaultBeam() {
    // The log's fbx = 450000/Sx = 807.899 puts this section's Sx at 557.
    TElement e = Ipe300();
    e.L = 350;
    e.Mx = 450000;
    e.Vx = 6000;
    return e;
}

TEST(CheckBeamBendingTest, WholeLogOfTheDefaultBeam) {
    CalcLog log;
    log.Add("stale");
    // "stale" is absent from the expected lines, so the check clears the log before writing,
    // unlike AllowableShearStress, which appends.
    EXPECT_TRUE(CheckBeamBending(log, DefaultBeam()));
    // Lb is 0 because DefaultBeam sets no Lbx, so the beam counts as braced and Fbx = 0.66·2400 =
    // 1584. The sum is 807.899/1584 + 0 = 0.51.
    const Lines expected = {"fbx = Mx/Sx = 807.899",
                            "fby = My/Sy = 0",
                            "",
                            kCompactnessHeading,
                            "",
                            kContinuousThroughout,
                            "b/tf <= 545/Sqr(Fy)  ==>  7.009 <= 11.125",
                            "fa/Fy <= 0.16  ==>  0 <= 0.16",
                            "h/tw <= 5365(1-3.74*fa/Fy)/Sqr(Fy)  ==>  42.254 <= 109.513   OK.",
                            kCompact,
                            "",
                            kAxisXHeading,
                            "",
                            kStrong,
                            "L1 = 635bf/sqr(Fy) = 194.428",
                            "L2 = 14*10^5/(Fy.d/Af) = 312.083",
                            kLc + "194.428",
                            "Lb <= Lc  ==> 0 <= 194.428" + kBracedTail,
                            "Fbx = 0.66*Fy = 1584",
                            "",
                            kAxisYHeading,
                            "",
                            kWeak,
                            "Fby = 0.75*Fy = 1800",
                            "",
                            kBendingHeading,
                            "",
                            "fbx/Fbx + fby/Fby <= 1   ==>   0.51 <= 1     OK."};
    EXPECT_EQ(log.Lines(), expected);
}

TEST(CheckBeamBendingTest, TonAndMetreConvertStressesAndLengthsNotRatios) {
    CalcLog log(test::MakeUnits("m", "Ton"));
    EXPECT_TRUE(CheckBeamBending(log, DefaultBeam()));
    const Lines& lines = log.Lines();
    // Units change no line count, so indices match the default log: 0 is fbx, 14 is L1, 18 is Fbx,
    // 23 is Fby and 27 is the sum.
    ASSERT_EQ(lines.size(), 28u);
    // Stresses grow tenfold (1 kg/cm² is 10 Ton/m²) and lengths shrink by 100 (194.428 cm is 1.944
    // m), while b/tf and the sum keep their values.
    EXPECT_EQ(lines[0], "fbx = Mx/Sx = 8078.995");
    EXPECT_EQ(lines[6], "b/tf <= 545/Sqr(Fy)  ==>  7.009 <= 11.125");
    EXPECT_EQ(lines[14], "L1 = 635bf/sqr(Fy) = 1.944");
    EXPECT_EQ(lines[18], "Fbx = 0.66*Fy = 15840");
    EXPECT_EQ(lines[23], "Fby = 0.75*Fy = 18000");
    EXPECT_EQ(lines[27], "fbx/Fbx + fby/Fby <= 1   ==>   0.51 <= 1     OK.");
}

// Holds the edit, whether both the logging check and the silent check pass, and the exact last log
// line.
struct VerdictCase {
    const char* name;
    Edit edit;
    bool passes;
    const char* lastLine;
};

// A tee has Fb = 0.6Fy = 1440 about both axes; with Sx = 100 and Sy = 50, Mx = 72000 and
// My = 36000 each use half of it.
void HalfUsedTee(TElement& e) {
    e.Kind = pkT;
    e.b = 10;
    e.Sx = 100;
    e.Sy = 50;
    e.Mx = 72000;
    e.My = 36000;
}

// On the tee, My = 37440 gives fby = 748.8 and 748.8/1440 = 0.52, so the sum is 1.02. Mx =
// -1800000 is four times the default and gives 4·0.51 = 2.04. My = -72450 adds 0.5 in magnitude to
// 0.51, so the sum is 1.01 and the opposite moments do not cancel. The two zero-allowable rows
// start from Edited's element and both stop on the same web line, where 6370/sqrt(2400) = 130.027.
const VerdictCase kVerdictCases[] = {
    {"a sum of exactly 1 passes", HalfUsedTee, true, "fbx/Fbx + fby/Fby <= 1   ==>   1 <= 1     OK."},
    {"a sum above 1 fails", [](TElement& e) { HalfUsedTee(e), e.My = 37440; }, false,
     "*fbx/Fbx + fby/Fby <= 1   ==>   1.02 <= 1     NOT ok."},
    {"the ratios of a negative moment count by magnitude",
     [](TElement& e) { e = DefaultBeam(), e.Mx = -450000; }, true,
     "fbx/Fbx + fby/Fby <= 1   ==>   0.51 <= 1     OK."},
    {"a large negative moment fails", [](TElement& e) { e = DefaultBeam(), e.Mx = -1800000; }, false,
     "*fbx/Fbx + fby/Fby <= 1   ==>   2.04 <= 1     NOT ok."},
    {"moments of opposite signs do not offset each other",
     [](TElement& e) { e = DefaultBeam(), e.My = -72450; }, false,
     "*fbx/Fbx + fby/Fby <= 1   ==>   1.01 <= 1     NOT ok."},
    {"Fbx of 0 ends the check after its lines",
     [](TElement& e) { e.d = e.h = 150, e.bf = 10, e.b = 5, e.Lbx = e.L = 100; }, false,
     "*كنترل جان مقطع تحت اثر فشار حاصل از خمش hw/tw <= 6370/Sqr(Fy)  ==> 148 <= 130.027     NOT ok."},
    {"Fby of 0 ends the check after its lines",
     [](TElement& e) { e.d = e.h = 150, e.bf = 10, e.b = 5, e.Lbx = e.L = 100, e.Sx = 100, e.Sy = 500; },
     false, "*كنترل جان مقطع تحت اثر فشار حاصل از خمش hw/tw <= 6370/Sqr(Fy)  ==> 148 <= 130.027     NOT ok."},
};

TEST(CheckBeamBendingTest, Verdicts) {
    for (const VerdictCase& c : kVerdictCases) {
        SCOPED_TRACE(c.name);
        CalcLog log;
        EXPECT_EQ(CheckBeamBending(log, Edited(c.edit)), c.passes);
        EXPECT_EQ(BeamBendingPasses(Edited(c.edit)), c.passes);
        // The ASSERT guards back(), which an empty log could not give.
        ASSERT_FALSE(log.Empty());
        EXPECT_EQ(log.Lines().back(), c.lastLine);
    }
}

TEST(CheckBeamBendingTest, StopsAtASlenderSection) {
    TElement e = DefaultBeam();
    // A pkZ section fails compactness here. The log ends at kSlender with nothing after it, not
    // even a blank line.
    e.Kind = pkZ;
    CalcLog log;
    EXPECT_FALSE(CheckBeamBending(log, e));
    EXPECT_EQ(log.Lines(),
              (Lines{"fbx = Mx/Sx = 807.899", "fby = My/Sy = 0", "", kCompactnessHeading, "", kSlender}));
}

TEST(CheckBeamBendingTest, EqualModuliMakeBothAxesStrong) {
    TElement e = DefaultBeam();
    // With equal moduli both axes take the strong-axis lines, so a tie counts as strong.
    e.Sy = e.Sx;
    CalcLog log;
    EXPECT_TRUE(CheckBeamBending(log, e));
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), kStrong), 2);
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), kWeak), 0);
}

TEST(CheckBeamShearTest, WholeLogOfTheDefaultBeam) {
    CalcLog log;
    log.Add("stale");
    // hw = 30 - 2*(1.07 + 1.5) = 24.86, well within 3185/Sqr(2400), so Fv = 0.4*2400 = 960
    EXPECT_TRUE(CheckBeamShear(log, DefaultBeam()));
    // fvx = 6000/(30·0.71) = 281.69 and hw/tw = 24.86/0.71 = 35.014, which puts tw at 0.71. The
    // sum is 281.69/960 = 0.293.
    EXPECT_EQ(log.Lines(),
              (Lines{"fvx = Vx/(d*tw) = 281.69", "fvy = Vy/(2*bf*tf) = 0", "", kShearHeading, "",
                     "hw/tw <= 3185/Sqr(Fy)  ==>  35.014 <= 65.014:", "Fv = 0.4*Fy  ==>  Fv = 960",
                     "fvx/Fv + fvy/Fv <= 1   ==>   0.293 <= 1     OK."}));
}

TEST(CheckBeamShearTest, TonAndMetreConvertStressesNotRatios) {
    // Only stresses change: fvx becomes 2816.901 and Fv becomes 9600, while hw/tw and the ratio
    // sum stay the same.
    CalcLog log(test::MakeUnits("m", "Ton"));
    EXPECT_TRUE(CheckBeamShear(log, DefaultBeam()));
    EXPECT_EQ(log.Lines(),
              (Lines{"fvx = Vx/(d*tw) = 2816.901", "fvy = Vy/(2*bf*tf) = 0", "", kShearHeading, "",
                     "hw/tw <= 3185/Sqr(Fy)  ==>  35.014 <= 65.014:", "Fv = 0.4*Fy  ==>  Fv = 9600",
                     "fvx/Fv + fvy/Fv <= 1   ==>   0.293 <= 1     OK."}));
}

struct ShearCase {
    const char* name;
    Edit edit;
    bool passes;
    Lines lines;
};

// d = 30, bf = 10, tf = tw = r = 1, A = 80, Vx = 6000, Vy = 4800; Fv = 960.
void ShearBase(TElement& e) {
    // Only d, h, bf, b, r, A and the shears are set here; tf and tw keep the values of the element
    // Edited starts from. kWeb26's 26 matches hw = 30 − 2·(tf + r) over tw when all three are 1.
    e.d = e.h = 30;
    e.bf = 10;
    e.b = 5;
    e.r = 1;
    e.A = 80;
    e.Vx = 6000;
    e.Vy = 4800;
}

Lines WithHeading(Lines stresses, const Lines& rest) {
    // Puts the blank line, heading and blank line between the stress lines and the rest; stresses
    // is taken by value and returned.
    stresses.insert(stresses.end(), {"", kShearHeading, ""});
    stresses.insert(stresses.end(), rest.begin(), rest.end());
    return stresses;
}

const std::string kFv960 = "Fv = 0.4*Fy  ==>  Fv = 960";
const std::string kWeb26 = "hw/tw <= 3185/Sqr(Fy)  ==>  26 <= 65.014:";

const ShearCase kShearCases[] = {
    {"I", ShearBase, true,
     WithHeading({"fvx = Vx/(d*tw) = 200", "fvy = Vy/(2*bf*tf) = 240"},
                 {kWeb26, kFv960, "fvx/Fv + fvy/Fv <= 1   ==>   0.458 <= 1     OK."})},
    {"U", [](TElement& e) { ShearBase(e), e.Kind = pkU; }, true,
     WithHeading({"fvx = Vx/(d*tw) = 200", "fvy = Vy/(2*bf*tf) = 240"},
                 {kWeb26, kFv960, "fvx/Fv + fvy/Fv <= 1   ==>   0.458 <= 1     OK."})},
    {"double angle", [](TElement& e) { ShearBase(e), e.Kind = pkZ; }, true,
     WithHeading({"fvx = Vx/(d*tw) = 200", "fvy = Vy/(2*bf*tf) = 240"},
                 {kWeb26, kFv960, "fvx/Fv + fvy/Fv <= 1   ==>   0.458 <= 1     OK."})},
    // one flange: two blanks before "=", hw = d - (tf + r)
    {"angle", [](TElement& e) { ShearBase(e), e.Kind = pkL; }, true,
     WithHeading({"fvx = Vx/(d*tw)  = 200", "fvy = Vy/(bf*tf) = 480"},
                 {"hw/tw <= 3185/Sqr(Fy)  ==>  28 <= 65.014:", kFv960,
                  "fvx/Fv + fvy/Fv <= 1   ==>   0.708 <= 1     OK."})},
    {"tee", [](TElement& e) { ShearBase(e), e.Kind = pkT; }, true,
     WithHeading({"fvx = Vx/(d*tw)  = 200", "fvy = Vy/(bf*tf) = 480"},
                 {"hw/tw <= 3185/Sqr(Fy)  ==>  28 <= 65.014:", kFv960,
                  "fvx/Fv + fvy/Fv <= 1   ==>   0.708 <= 1     OK."})},
    // two webs
    {"box", [](TElement& e) { ShearBase(e), e.Kind = pkBox; }, true,
     WithHeading({"fvx = Vx/(2*d*tw)  = 100", "fvy = Vy/(2*bf*tf) = 240"},
                 {kWeb26, kFv960, "fvx/Fv + fvy/Fv <= 1   ==>   0.354 <= 1     OK."})},
    {"double I", [](TElement& e) { ShearBase(e), e.Kind = pk2I; }, true,
     WithHeading({"fvx = Vx/(2*d*tw)  = 100", "fvy = Vy/(2*bf*tf) = 240"},
                 {kWeb26, kFv960, "fvx/Fv + fvy/Fv <= 1   ==>   0.354 <= 1     OK."})},
    {"pipe", [](TElement& e) { ShearBase(e), e.Kind = pkPipe; }, true,
     WithHeading({"fvx = Vx/A = 75", "fvy = Vy/A = 60"},
                 {kWeb26, kFv960, "fvx/Fv + fvy/Fv <= 1   ==>   0.141 <= 1     OK."})},
    {"unknown kind code has no stresses",
     [](TElement& e) { ShearBase(e), e.Kind = static_cast<TSectionKind>(9); }, true,
     WithHeading({}, {kWeb26, kFv960, "fvx/Fv + fvy/Fv <= 1   ==>   0 <= 1     OK."})},
    // verdicts
    {"no shear", [](TElement& e) { ShearBase(e), e.Vx = e.Vy = 0; }, true,
     WithHeading({"fvx = Vx/(d*tw) = 0", "fvy = Vy/(2*bf*tf) = 0"},
                 {kWeb26, kFv960, "fvx/Fv + fvy/Fv <= 1   ==>   0 <= 1     OK."})},
    {"a sum of exactly 1 passes", [](TElement& e) { ShearBase(e), e.Vx = 28800, e.Vy = 0; }, true,
     WithHeading({"fvx = Vx/(d*tw) = 960", "fvy = Vy/(2*bf*tf) = 0"},
                 {kWeb26, kFv960, "fvx/Fv + fvy/Fv <= 1   ==>   1 <= 1     OK."})},
    {"a sum above 1 fails", [](TElement& e) { ShearBase(e), e.Vx = 29000, e.Vy = 0; }, false,
     WithHeading({"fvx = Vx/(d*tw) = 966.667", "fvy = Vy/(2*bf*tf) = 0"},
                 {kWeb26, kFv960, "*fvx/Fv + fvy/Fv <= 1   ==>   1.007 <= 1     NOT ok."})},
    {"shears of opposite signs do not offset each other", [](TElement& e) { ShearBase(e), e.Vx = -6000; },
     true,
     WithHeading({"fvx = Vx/(d*tw) = -200", "fvy = Vy/(2*bf*tf) = 240"},
                 {kWeb26, kFv960, "fvx/Fv + fvy/Fv <= 1   ==>   0.458 <= 1     OK."})},
    {"a web too slender for shear", [](TElement& e) { ShearBase(e), e.tw = 0.3L, e.Vy = 0; }, false,
     WithHeading({"fvx = Vx/(d*tw) = 666.667", "fvy = Vy/(2*bf*tf) = 0"},
                 {"*hw/tw <= 3185/Sqr(Fy)  ==>  86.667 <= 65.014     NOT ok.", "Fv must be computed...."})},
};

TEST(CheckBeamShearTest, LinesAndVerdictsByKind) {
    for (const ShearCase& c : kShearCases) {
        SCOPED_TRACE(c.name);
        CalcLog log;
        EXPECT_EQ(CheckBeamShear(log, Edited(c.edit)), c.passes);
        EXPECT_EQ(BeamShearPasses(Edited(c.edit)), c.passes);
        // The whole log must match, not only the verdict.
        EXPECT_EQ(log.Lines(), c.lines);
    }
}

TEST(AllowableShearStressTest, AppendsAndGivesZeroForASlenderWeb) {
    CalcLog log;
    log.Add("kept");
    // AllowableShearStress appends to the log, so "kept" stays first, and it returns Fv, here 960
    // in the default units.
    EXPECT_EQ(FormatQuantity(log.Units(), qkStress, AllowableShearStress(log, Edited(ShearBase))), "960");
    EXPECT_EQ(log.Lines(), (Lines{"kept", kWeb26, kFv960}));
    TElement slender = Edited(ShearBase);
    slender.tw = 0.3L;
    // A slender web gives 0 and appends its line to the same log.
    EXPECT_EQ(AllowableShearStress(log, slender), 0);
    EXPECT_EQ(log.Lines().back(), "Fv must be computed....");
}

// Selects which check RunCheck runs.
enum class Check { Bending, Shear };

struct FaultCase {
    const char* name;
    Edit edit;
    Check check;
    const char* message;
};

// These messages name only the field, unlike the axial check's, which add the section or material
// name.
const FaultCase kFaultCases[] = {
    {"bending, tw = 0", [](TElement& e) { e = DefaultBeam(), e.tw = 0; }, Check::Bending,
     "tw is 0 and is used as a divisor"},
    {"shear, tw = 0", [](TElement& e) { e = DefaultBeam(), e.tw = 0; }, Check::Shear,
     "tw is 0 and is used as a divisor"},
    {"bending, Sx = 0", [](TElement& e) { e = DefaultBeam(), e.Sx = 0; }, Check::Bending,
     "Sx is 0 and is used as a divisor"},
    {"bending, Sx missing from the table", [](TElement& e) { e = DefaultBeam(), e.Sx = -1; }, Check::Bending,
     "Sx is -1 (a missing or negative value cannot be used)"},
    {"bending, Sy missing from the table", [](TElement& e) { e = DefaultBeam(), e.Sy = -1; }, Check::Bending,
     "Sy is -1 (a missing or negative value cannot be used)"},
    {"bending, no material", [](TElement& e) { e = DefaultBeam(), e.Material.Fy = 0; }, Check::Bending,
     "Fy is 0 and is used as a divisor"},
    {"bending, area missing", [](TElement& e) { e = DefaultBeam(), e.A = -1; }, Check::Bending,
     "A is -1 (a missing or negative value cannot be used)"},
    {"bending, box flange width missing", [](TElement& e) { e.Kind = pkBox, e.b = -1 - 2 * (e.tw + e.r); },
     Check::Bending, "b is -3 (a missing or negative value cannot be used)"},
    {"shear, root radius missing", [](TElement& e) { e = DefaultBeam(), e.r = -1; }, Check::Shear,
     "r is -1 (a missing or negative value cannot be used)"},
    {"shear, flange thickness missing", [](TElement& e) { e = DefaultBeam(), e.tf = -1; }, Check::Shear,
     "tf is -1 (a missing or negative value cannot be used)"},
    {"shear, pipe area 0", [](TElement& e) { e = DefaultBeam(), e.Kind = pkPipe, e.A = 0; }, Check::Shear,
     "A is 0 and is used as a divisor"},
};

bool RunCheck(Check check, const TElement& element) {
    // Each call gets a fresh log, so only the verdict or the exception matters.
    CalcLog log;
    return check == Check::Bending ? CheckBeamBending(log, element) : CheckBeamShear(log, element);
}

TEST(BeamChecksArithmeticTest, MalformedSectionValuesEndTheRun) {
    for (const FaultCase& c : kFaultCases) {
        SCOPED_TRACE(c.name);
        const TElement element = Edited(c.edit);
        // The run must end with ArithmeticError carrying exactly this message.
        EXPECT_THROW_MESSAGE(RunCheck(c.check, element), ArithmeticError, c.message);
    }
}

// Values that are normal in real data, and values a kind's formulas never read.
const std::pair<const char*, Edit> kAcceptedValues[] = {
    {"no weak-axis moment, no weak-axis shear, braced, no axial load",
     [](TElement& e) { e = DefaultBeam(), e.My = 0, e.Vy = 0, e.Lbx = 0, e.P = 0; }},
    {"Cb with M2x = 0",
     [](TElement& e) { e = DefaultBeam(), e.ComputeCb = true, e.M2x = 0, e.Lbx = e.L = 400; }},
    {"welded section without root radius", [](TElement& e) { e = DefaultBeam(), e.r = 0; }},
    {"angle without area", [](TElement& e) { e.Kind = pkL, e.h = 10, e.A = -1; }},
    {"pipe without flange",
     [](TElement& e) { e.Kind = pkPipe, e.d = 30, e.tw = 0.5L, e.bf = e.b = -1, e.tf = 0; }},
    {"double angle without web height", [](TElement& e) { e.Kind = pkZ, e.h = -1, e.A = -1; }},
};

// Each element must pass through both checks without throwing; the verdicts are not compared. This
// covers zeros that are no divisor and negative values that a kind's formulas never read.
TEST(BeamChecksArithmeticTest, LegitimateValuesAreAccepted) {
    for (const auto& [name, edit] : kAcceptedValues) {
        SCOPED_TRACE(name);
        const TElement element = Edited(edit);
        EXPECT_NO_THROW(RunCheck(Check::Bending, element));
        EXPECT_NO_THROW(RunCheck(Check::Shear, element));
    }
}

// The column check classes its sections through the same steps; a zero there is no infinity either.
TEST(BeamChecksArithmeticTest, ClassificationRefusesAZeroWeb) {
    // The message here is "division by zero in h/tw", worded differently from the field messages
    // of the beam checks.
    TElement e = DefaultBeam();
    e.tw = 0;
    CalcLog log;
    EXPECT_THROW_MESSAGE(ClassifySection(log, e), ArithmeticError, "division by zero in h/tw");
}

} // namespace
