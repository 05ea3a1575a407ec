#include "design/ColumnCheck.h"

#include "design/AxialStress.h"
#include "design/BendingStress.h"
#include "design/Classification.h"
#include "design/ValueNames.h"
#include "model/CheckedMath.h"

#include <cmath>

namespace orvex {

namespace {

struct MomentFactorTexts {
    const char* sway;
    const char* transverseLoad;
    const char* case1;
    const char* factor03;
    const char* factor04;
    const char* factor02;
    const char* factor06;
    const char* zeroEndMoments;
    const char* unity;
    const char* endMoments;
    const char* endMomentFormula;
};

const MomentFactorTexts kTextsX = {
    "ستون بدون مهار بندي جانبي است x در جهت: Cmx = 0.85",
    "ستون داراي مهاربندي جانبي بوده و بار جانبي  هم به ستون وارد مي شود x در جهت",
    "Cmx = 1.0",
    "Cmx = 1 - 0.3*fa/Fex = ",
    "Cmx = 1 - 0.4*fa/Fex = ",
    "Cmx = 1 - 0.2*fa/Fex = ",
    "Cmx = 1 - 0.6*fa/Fex = ",
    "ستون داراي لنگر هاي دو انتهاي صفر مي باشد x در جهت",
    "Cmx = 1",
    "ستون داراي مهاربندي جانبي بوده و بار جانبي به ستون وارد نمي شود x در جهت",
    "Cmx:=0.6-0.4*(M1/M2) >= 0.4  ==>  Cmx = ",
};

const MomentFactorTexts kTextsY = {
    "ستون بدون مهار بندي جانبي است y در جهت: Cmy = 0.85",
    "ستون داراي مهاربندي جانبي بوده و بار جانبي  هم به ستون وارد مي شود y در جهت",
    "Cmy = 1.0",
    "Cmy = 1 - 0.3*fa/Fey = ",
    "Cmy = 1 - 0.4*fa/Fey = ",
    "Cmy = 1 - 0.2*fa/Fey = ",
    "Cmy = 1 - 0.6*fa/Fey = ",
    "ستون داراي لنگر هاي دو انتهاي صفر مي باشد y در جهت",
    "Cmy = 1",
    "ستون داراي مهاربندي جانبي بوده و بار جانبي به ستون وارد نمي شود y در جهت",
    "Cmy:=0.6-0.4*(M1/M2) >= 0.4  ==>  Cmy = ",
};

struct AxisData {
    bool braced;
    bool transverseLoad;
    std::int32_t cmCase;
    Extended M1;
    Extended M2;
    std::int8_t curvature;
    Extended storedCm;
    const MomentFactorTexts& texts;
};

AxisData DataOf(const TElement& e, ColumnAxis axis) {
    if (axis == ColumnAxis::X)
        return {e.BracedX, e.TransverseLoadX, e.CmCaseX, e.M1x, e.M2x, e.CurvatureX, e.Cmx, kTextsX};
    return {e.BracedY, e.TransverseLoadY, e.CmCaseY, e.M1y, e.M2y, e.CurvatureY, e.Cmy, kTextsY};
}

// Validates what the formulas of the whole check read before any of them runs.
void RequireColumnValues(const TElement& e) {
    RequirePositive(e.A, SectionValueName(e, "A"));
    RequirePositive(e.Sx, SectionValueName(e, "Sx"));
    RequirePositive(e.Sy, SectionValueName(e, "Sy"));
    RequirePositive(e.rx, SectionValueName(e, "rx"));
    RequirePositive(e.ry, SectionValueName(e, "ry"));
    RequirePositive(e.Material.Fy, MaterialValueName(e, "Fy"));
    RequirePositive(e.Material.E, MaterialValueName(e, "E"));
    RequireNonNegative(e.L, "the column length L");
    RequireNonNegative(e.Lbx, "the unbraced length Lbx");
    RequireNonNegative(e.Lby, "the unbraced length Lby");
    RequireNonNegative(e.Kx, "the effective length factor Kx");
    RequireNonNegative(e.Ky, "the effective length factor Ky");
}

// Euler stress with the factor of safety 23/12, over the member length L. Zero L or K would make
// it infinite; such a column has no meaningful amplification, so the run stops there.
Extended EulerStress(const TElement& e, Extended K, Extended r, const char* name, const char* factorName) {
    RequirePositive(e.L, "the column length L");
    RequirePositive(K, factorName);
    const Extended slenderness = Divide(K * e.L, r, name);
    return Divide(kTwelvePiSquared * e.Material.E, 23 * slenderness * slenderness, name);
}

} // namespace

Extended ColumnMomentFactor(LogWriter& out, const TElement& element, ColumnAxis axis, Extended fa,
                            Extended Fe) {
    const AxisData a = DataOf(element, axis);
    const MomentFactorTexts& t = a.texts;
    // A frame free to sway takes 0.85; only a frame braced against sidesway earns the reduction
    // from its transverse load or its end moments.
    if (!a.braced) {
        out.Add(t.sway);
        return 0.85L;
    }
    if (a.transverseLoad) {
        out.Add(t.transverseLoad);
        const auto reduced = [&](Extended factor, const char* label) {
            const Extended cm = 1 - factor * Divide(fa, Fe, "fa/Fe");
            out.AddValue({label}, qkRatio, cm);
            return cm;
        };
        switch (a.cmCase) {
        case 1:
            out.Add(t.case1);
            return 1.0L;
        case 2:
            return reduced(0.3L, t.factor03);
        case 3:
        case 5:
            return reduced(0.4L, t.factor04);
        case 4:
            return reduced(0.2L, t.factor02);
        case 6:
            return reduced(0.6L, t.factor06);
        default:
            // The window keeps the case within 1..6; any other code keeps the stored factor.
            return a.storedCm;
        }
    }
    if (a.M2 == 0) {
        out.Add(t.zeroEndMoments);
        out.Add(t.unity);
        return 1.0L;
    }
    Extended cm = 0.6L - 0.4L * Divide(a.M1, a.M2, "M1/M2") * a.curvature;
    if (cm <= 0.4L)
        cm = 0.4L;
    out.Add(t.endMoments);
    out.AddValue({t.endMomentFormula}, qkRatio, cm);
    return cm;
}

namespace {

bool ColumnVerdict(LogWriter& out, const TElement& element) {
    RequireColumnValues(element);
    const Extended fa = Divide(element.P, element.A, "fa = P / A");
    const Extended fbx = Divide(element.Mx, element.Sx, "fbx = Mx/Sx");
    const Extended fby = Divide(element.My, element.Sy, "fby = My/Sy");
    out.AddValue({"fa  = P / A = "}, qkStress, fa);
    out.AddValue({"fbx = Mx/Sx = "}, qkStress, fbx);
    out.AddValue({"fby = My/Sy = "}, qkStress, fby);
    out.AddEmpty();
    out.Add("------------ كنترل فشردگي مقطع ستون ------------");
    out.AddEmpty();
    if (ClassifySection(out, element) == scSlender)
        return false;

    out.AddEmpty();
    out.Add("------------  محاسبه تنش مجاز فشاري  -----------");
    out.AddEmpty();
    const Extended Fa = ColumnAllowableAxialStress(out, element);

    out.AddEmpty();
    out.Add("------- x محاسبه تنش مجاز خمشي حول محور  -------");
    out.AddEmpty();
    const Extended Fbx = AllowableBendingStress(out, element, "x", element.Sx < element.Sy);
    if (Fbx == 0)
        return false;
    out.AddEmpty();
    out.Add("------- y محاسبه تنش مجاز خمشي حول محور  -------");
    out.AddEmpty();
    const Extended Fby = AllowableBendingStress(out, element, "y", element.Sx > element.Sy);
    if (Fby == 0)
        return false;

    out.AddEmpty();
    out.Add("------------- كنترل تنش هاي ستون ------------");
    out.AddEmpty();
    const Extended r = Divide(fa, Fa, "fa/Fa");
    // A moment's sign only tells which face is in compression: the interaction takes magnitudes, so
    // a negative moment can never lower the sum.
    const Extended bendingX = std::fabs(Divide(fbx, Fbx, "fbx/Fbx"));
    const Extended bendingY = std::fabs(Divide(fby, Fby, "fby/Fby"));
    if (r < 0.15L) {
        out.AddPattern("fa/Fa < 0.15 ==> %s < 0.15  :", {{qkRatio, r}});
        const Extended S = r + bendingX + bendingY;
        if (S > 1) {
            out.AddPattern("*fa/Fa + fbx/Fbx + fby/Fby <= 1   ==>   %s <= 1     NOT ok.", {{qkRatio, S}});
            return false;
        }
        out.AddPattern("fa/Fa + fbx/Fbx + fby/Fby <= 1   ==>   %s <= 1     OK.", {{qkRatio, S}});
        return true;
    }

    out.AddPattern("fa/Fa > 0.15 ==> %s > 0.15  :", {{qkRatio, r}});
    const Extended Fex = EulerStress(element, element.Kx, element.rx, "F'ex = 12Pi^2.Es/[23(Kx.L/rx)^2]",
                                     "the effective length factor Kx");
    const Extended Fey = EulerStress(element, element.Ky, element.ry, "F'ey = 12Pi^2.Es/[23(Ky.L/ry)^2]",
                                     "the effective length factor Ky");
    out.AddEmpty();
    const Extended Cmx = ColumnMomentFactor(out, element, ColumnAxis::X, fa, Fex);
    out.AddEmpty();
    const Extended Cmy = ColumnMomentFactor(out, element, ColumnAxis::Y, fa, Fey);
    out.AddEmpty();

    // At fa >= F'e the amplification 1 - fa/F'e is zero or negative: the column is beyond its
    // Euler load about that axis and the interaction sum would come out falsely low.
    const Extended amplificationX = 1 - Divide(fa, Fex, "fa/F'ex");
    const Extended amplificationY = 1 - Divide(fa, Fey, "fa/F'ey");
    const bool beyondEulerX = fa >= Fex || amplificationX <= 0;
    const bool beyondEulerY = fa >= Fey || amplificationY <= 0;
    bool passed = true;
    if (beyondEulerX || beyondEulerY) {
        passed = false;
        if (beyondEulerX)
            out.AddPattern("*fa < Fex  ==>  %s < %s   NOT ok.", {{qkStress, fa}, {qkStress, Fex}});
        if (beyondEulerY)
            out.AddPattern("*fa < Fey  ==>  %s < %s   NOT ok.", {{qkStress, fa}, {qkStress, Fey}});
    } else {
        const Extended S1 = r +
                            Divide(Cmx * std::fabs(fbx), amplificationX * Fbx, "Cmx*fbx/[Fbx(1-fa/Fex)]") +
                            Divide(Cmy * std::fabs(fby), amplificationY * Fby, "Cmy*fby/[Fby*(1-fa/Fey)]");
        if (S1 > 1) {
            passed = false;
            out.AddPattern(
                "*fa/Fa + Cmx*fbx/[Fbx(1-fa/Fex)] + Cmy*fby/[Fby*(1-fa/Fey)] <= 1  ==>   %s <= 1     NOT ok.",
                {{qkRatio, S1}});
        } else {
            out.AddPattern(
                "fa/Fa + Cmx*fbx/[Fbx(1-fa/Fex)] + Cmy*fby/[Fby*(1-fa/Fey)] <= 1  ==>   %s <= 1     OK.",
                {{qkRatio, S1}});
        }
    }
    const Extended S2 = Divide(fa, 0.6L * element.Material.Fy, "fa/(0.6*Fy)") + bendingX + bendingY;
    if (S2 > 1) {
        passed = false;
        out.AddPattern("*fa/(0.6*Fy) + fbx/Fbx + fby/Fby <=1  ==>   %s <= 1     NOT ok.", {{qkRatio, S2}});
    } else {
        out.AddPattern("fa/(0.6*Fy) + fbx/Fbx + fby/Fby <=1  ==>   %s <= 1     OK.", {{qkRatio, S2}});
    }
    return passed;
}

} // namespace

Extended ColumnMomentFactor(CalcLog& log, const TElement& element, ColumnAxis axis, Extended fa,
                            Extended Fe) {
    LogWriter out(&log);
    return ColumnMomentFactor(out, element, axis, fa, Fe);
}

bool CheckColumnStresses(CalcLog& log, const TElement& element) {
    log.Clear();
    LogWriter out(&log);
    return ColumnVerdict(out, element);
}

bool ColumnStressesPass(const TElement& element) {
    LogWriter quiet;
    return ColumnVerdict(quiet, element);
}

} // namespace orvex
