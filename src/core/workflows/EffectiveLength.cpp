#include "workflows/EffectiveLength.h"

#include <array>

namespace orvex {

namespace {

struct EndConditionFactors {
    Extended Recommended;
    Extended Theoretical;
};

// Case 6 differs from case 5 only in its design value.
constexpr std::array<EndConditionFactors, 6> kFactors{{
    {0.65L, 0.5L},
    {0.80L, 0.7L},
    {1.0L, 1.0L},
    {1.2L, 1.0L},
    {2.1L, 2.0L},
    {2.0L, 2.0L},
}};

} // namespace

bool EffectiveLengthFactor(int endCase, KValueKind kind, Extended& k) {
    if (endCase < 1 || endCase > static_cast<int>(kFactors.size()))
        return false;
    const EndConditionFactors& row = kFactors[static_cast<std::size_t>(endCase - 1)];
    k = kind == KValueKind::Recommended ? row.Recommended : row.Theoretical;
    return true;
}

} // namespace orvex
