#pragma once

#include "design/CheckVerdict.h"
#include "workflows/RunTypes.h"

namespace orvex {

// The verdict of a run on the section it ended with: a design's last candidate (the section found,
// or the last one tried; passed false and no ratio when nothing was tried), an analysis's checks
// judged as the design search judges a section.
CheckVerdict RunVerdict(const BeamRunResult& run);
CheckVerdict RunVerdict(const ColumnRunResult& run);
CheckVerdict RunVerdict(const ConnectionRunResult& run);

} // namespace orvex
