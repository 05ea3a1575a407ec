#pragma once

#include "model/Units.h"

#include <string>

namespace orvex {

// The windows reach the units layer only through these, always with the units the program owns,
// so that no window depends on how the core is told which units are on.
Extended ParseWithUnits(const TUnits& units, const std::string& text, TQuantityKind kind);
std::string FormatWithUnits(const TUnits& units, TQuantityKind kind, Extended value);
Extended ToDisplayWithUnits(const TUnits& units, TQuantityKind kind, Extended value);
Extended ToInternalWithUnits(const TUnits& units, TQuantityKind kind, Extended value);

} // namespace orvex
