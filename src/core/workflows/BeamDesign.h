#pragma once

#include "model/CalcLog.h"
#include "library/ProfileLib.h"
#include "model/Records.h"
#include "workflows/DesignSearch.h"

namespace orvex {

// Walks the table of `lib` named by element.ProfileName in its row order, from the first row with
// Sx >= 0, and stops at the first section that passes the bending and then the shear check. Found
// when one passed: `element` then holds it and the logs hold its checks. When none passed the
// element holds the last section tried. Nothing is tried, logs empty and element unchanged, when
// no table has that name or the table has no Sx column or no row to try. ArithmeticError from a
// malformed row propagates with the element holding that row.
DesignSearch DesignBeam(CalcLog& bendingLog, CalcLog& shearLog, TElement& element, const TProfileLib& lib);

} // namespace orvex
