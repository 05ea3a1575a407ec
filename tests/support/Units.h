#pragma once

#include "model/Units.h"

#include <cstdint>

namespace orvex::test {

// Display units as the units panel would set them.
inline TUnits MakeUnits(const char* length, const char* force, int decimals = 3, bool showZero = false) {
    TUnits units;
    units.LengthUnit = units.OldLengthUnit = length;
    units.ForceUnit = units.OldForceUnit = force;
    units.Decimals = static_cast<std::uint8_t>(decimals);
    units.ShowZero = showZero;
    return units;
}

} // namespace orvex::test
