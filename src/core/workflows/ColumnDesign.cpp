#include "workflows/ColumnDesign.h"

#include "design/ColumnCheck.h"

namespace orvex {

// Candidates are tried on their verdicts alone; only the section whose check stays in the log when
// the search ends has its lines written, so a long table costs no formatting.
DesignSearch DesignColumn(CalcLog& log, TElement& element, const TProfileLib& lib) {
    log.Clear();
    const DesignSearch search = WalkTable(
        lib, element.ProfileName, "A", [] { return 0.0; },
        [&](const TSectionTable& table, std::size_t row) {
            RowToElement(table, row, element);
            return ColumnStressesVerdict(element);
        });
    if (search.Row)
        CheckColumnStresses(log, element);
    return search;
}

} // namespace orvex
