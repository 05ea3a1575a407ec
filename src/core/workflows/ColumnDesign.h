#pragma once

#include "model/CalcLog.h"
#include "library/ProfileLib.h"
#include "model/Records.h"
#include "workflows/DesignSearch.h"

namespace orvex {

// Walks the table named by element.ProfileName in `lib` in its stored order and stops at the first
// section that passes CheckColumnStresses; each candidate's section fields are written into
// `element`, and `log` holds the last check. Not found when no section passes, or at once when no
// table has that name or the table has no column "A" or no rows; the element then holds the last
// section tried, or is unchanged when none was tried. ArithmeticError from a malformed row
// propagates with the element holding that row.
DesignSearch DesignColumn(CalcLog& log, TElement& element, const TProfileLib& lib);

} // namespace orvex
