#pragma once

#include "model/Extended.h"

namespace orvex {

// Which of the two tabulated effective length factors is wanted.
enum class KValueKind { Recommended = 0, Theoretical = 1 };

// The effective length factor K of the column end-condition case `endCase` (1 both ends fixed,
// 2 fixed / pinned, 3 both pinned, 4 fixed / fixed against rotation but free to sway, 5 and 6
// fixed / free). Returns false, leaving `k` as it was, for a case outside 1..6.
bool EffectiveLengthFactor(int endCase, KValueKind kind, Extended& k);

} // namespace orvex
