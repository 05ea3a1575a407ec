#include "workflows/RunVerdict.h"

#include "design/BeamChecks.h"
#include "design/ColumnCheck.h"
#include "design/SeatAngle.h"

namespace orvex {

namespace {

CheckVerdict SearchVerdict(const std::vector<DesignCandidate>& candidates) {
    CheckVerdict verdict;
    verdict.Passed = false;
    if (candidates.empty())
        return verdict;
    const DesignCandidate& last = candidates.back();
    verdict.Passed = last.Ok;
    verdict.Ratio = last.Ratio;
    verdict.Governs = last.Governs;
    return verdict;
}

} // namespace

CheckVerdict RunVerdict(const BeamRunResult& run) {
    if (run.Mode == rmDesign)
        return SearchVerdict(run.Candidates);
    // Shear counts only for a section that carries the bending, as in the design search.
    CheckVerdict verdict = BeamBendingVerdict(run.Element);
    if (verdict.Passed)
        verdict.Then(BeamShearVerdict(run.Element));
    return verdict;
}

CheckVerdict RunVerdict(const ColumnRunResult& run) {
    if (run.Mode == rmDesign)
        return SearchVerdict(run.Candidates);
    return ColumnStressesVerdict(run.Element);
}

CheckVerdict RunVerdict(const ConnectionRunResult& run) {
    if (run.Mode == rmDesign)
        return SearchVerdict(run.Candidates);
    return SeatAngleConnectionVerdict(run.Connection);
}

} // namespace orvex
