#include "workflows/BeamDesign.h"

#include "design/BeamChecks.h"

#include <optional>

namespace orvex {

// Candidates are tried on the verdicts alone; only the sections whose lines remain in the logs
// when the search ends have their checks written, so a long table costs no formatting.
DesignSearch DesignBeam(CalcLog& bendingLog, CalcLog& shearLog, TElement& element, const TProfileLib& lib) {
    bendingLog.Clear();
    shearLog.Clear();
    // The shear log keeps the last section that passed in bending: shear is not checked for one
    // that fails there.
    std::optional<TElement> lastBendingPass;
    const DesignSearch search = WalkTable(
        lib, element.ProfileName, "Sx", [] { return 0.0; },
        [&](const TSectionTable& table, std::size_t row) {
            RowToElement(table, row, element);
            CheckVerdict verdict = BeamBendingVerdict(element);
            if (verdict.Passed) {
                verdict.Then(BeamShearVerdict(element));
                if (!verdict.Passed)
                    lastBendingPass = element;
            }
            return verdict;
        });
    if (!search.Row)
        return search;
    CheckBeamBending(bendingLog, element);
    if (search.Found)
        CheckBeamShear(shearLog, element);
    else if (lastBendingPass)
        CheckBeamShear(shearLog, *lastBendingPass);
    return search;
}

} // namespace orvex
