#include "workflows/ColumnRun.h"

#include "design/ColumnCheck.h"
#include "model/Errors.h"
#include "model/Units.h"
#include "workflows/ColumnDesign.h"
#include "workflows/SectionError.h"

#include <utility>

namespace orvex {

namespace {

Extended ReadK(const TUnits& units, const std::string& text, const char* name) {
    const Extended k = ParseQuantity(units, text, qkRatio);
    if (k < 0.5L || k > 10)
        throw Error(std::string("the effective length factor ") + name + " must lie between 0.5 and 10");
    return k;
}

std::int32_t CheckedCmCase(int cmCase, const char* name) {
    if (cmCase < 1 || cmCase > 6)
        throw Error(std::string("the Cm case ") + name + " must be one of 1 to 6");
    return cmCase;
}

} // namespace

ColumnRunResult RunColumn(const ColumnJob& job, const RunContext& context) {
    const TUnits& units = context.Units;
    TProfileLib& lib = context.Library;
    ColumnRunResult result;
    result.Mode = job.Mode;
    result.Units = units;
    result.Log = CalcLog(units);
    TElement& element = result.Element;
    element.Kx = ReadK(units, job.Kx, "Kx");
    element.Ky = ReadK(units, job.Ky, "Ky");
    element.CmCaseX = CheckedCmCase(job.CmCaseX, "cmCaseX");
    element.CmCaseY = CheckedCmCase(job.CmCaseY, "cmCaseY");
    element.BracedX = job.BracedX;
    element.BracedY = job.BracedY;
    element.TransverseLoadX = job.TransverseLoadX;
    element.TransverseLoadY = job.TransverseLoadY;
    if (job.EndMomentsX)
        ReadEndMoments(units, *job.EndMomentsX, element.M1x, element.M2x, element.CurvatureX);
    if (job.EndMomentsY)
        ReadEndMoments(units, *job.EndMomentsY, element.M1y, element.M2y, element.CurvatureY);
    element.L = ParseLength(units, job.L, "L");
    element.Lbx = ParseLength(units, job.Lbx, "Lbx");
    element.Lby = ParseLength(units, job.Lby, "Lby");
    element.P = ParseQuantity(units, job.P, qkForce);
    element.Mx = ParseQuantity(units, job.Mx, qkMoment);
    element.My = ParseQuantity(units, job.My, qkMoment);
    BuildElement(job.Section, job.Material, job.Mode, context, element);

    try {
        if (job.Mode == rmDesign) {
            DesignSearch search = DesignColumn(result.Log, element, lib);
            // The window's library keeps its selection where the search stopped.
            SelectSearchStop(lib, search);
            result.Found = search.Found;
            result.Candidates = std::move(search.Candidates);
        } else {
            CheckColumnStresses(result.Log, element);
            result.Found = true;
        }
    } catch (const ArithmeticError& e) {
        throw SectionArithmeticError(element, e.what());
    }
    return result;
}

} // namespace orvex
